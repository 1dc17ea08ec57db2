// An independent reader and writer of the game's save file: the runtime's own BinaryFormatter
// (Mono) with the save classes declared as the file names them (see src/core/SAVE_FORMAT.md).
//   Fuzzle.Save.exe dump FILE        every member of every slot, one "path=value" line each
//   Fuzzle.Save.exe copy FILE OUT    reads FILE and writes it again as OUT
// Floats are shown by their bits, so the comparison is exact.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Fuzzle.Save {

[Serializable]
public class LevelProgress {
    public string fileName;
    public string levelName;
    public int coins;
    public int totalCoins;
    public bool bigCoin;
    public bool completed;
    public bool unlocked;
}

[Serializable]
public class GameData {
    public bool gameStarted;
    public float gameCompletionPercent;
    public Dictionary<string, LevelProgress> levelDictionary = new Dictionary<string, LevelProgress>();
    public bool snesMode;
    public bool fullscreen = true;
    public int resolution;
    public float cursorSpeed = 1;
    public float shakeStrength = 1;
    public bool showGrid = true;
    public bool showGetReady = true;
    public bool pixelSmoothing;
    public bool easyMode = true;
    public bool speedModeEnabled;
    public bool veryEasyMode;
    public float freezeTime = 1.25f;
    public float bmgVolue = 1;
    public float sfxVolue = 1;
    public bool mouseUpPlace = true;
    public float gameTime;
    public float gameTimeOnPaidLevels;
    public bool bubbleTutorialShown;
    public float scrollSensitivity = 0.09f;
    public float motionSensitivity = 1.6f;
    public float crouchTime = 1.5f;
    public string language = "none";
    public bool motionControlMode;
    public int spentCarrots;
    public bool gameUnlockedA;
    public bool gameUnlockedB;
    public bool gameUnlockedC;
    public bool gameUnlockedD;
    public int[] miniGameScoresA = new int[10];
    public int miniGameScoresB;
    public int[] miniGameScoresC = new int[10];
    public int[] miniGameScoresD = new int[10];
    public int deaths;
    public int levelRestarts;
    public HashSet<string> interstitals = new HashSet<string>();
}

[Serializable]
public class SaveSlots {
    public GameData[] slots;
    public int lastSlot;
    public bool screenSized;
    public float screenScale = 1;
}

public static class Check {
    static string Text(string s) {
        if (s == null) return "null";
        return "\"" + s.Replace("\\", "\\\\").Replace("\n", "\\n") + "\"";
    }

    static string Scalar(object v) {
        if (v is float) {
            int bits = BitConverter.ToInt32(BitConverter.GetBytes((float)v), 0);
            return "0x" + bits.ToString("x8");
        }
        if (v is bool) return (bool)v ? "true" : "false";
        if (v is string) return Text((string)v);
        return v.ToString();
    }

    static void Dump(object o, string path, StringBuilder out_) {
        if (o == null) { out_.Append(path + "=null\n"); return; }
        if (o is Dictionary<string, LevelProgress>) {
            var d = (Dictionary<string, LevelProgress>)o;
            out_.Append(path + ".count=" + d.Count + "\n");
            foreach (var pair in d) Dump(pair.Value, path + "[" + Text(pair.Key) + "]", out_);
            return;
        }
        if (o is HashSet<string>) {
            var s = (HashSet<string>)o;
            out_.Append(path + ".count=" + s.Count + "\n");
            int i = 0;
            foreach (string e in s) out_.Append(path + "[" + i++ + "]=" + Text(e) + "\n");
            return;
        }
        if (o is Array) {
            var a = (Array)o;
            out_.Append(path + ".count=" + a.Length + "\n");
            for (int i = 0; i < a.Length; i++) Dump(a.GetValue(i), path + "[" + i + "]", out_);
            return;
        }
        Type t = o.GetType();
        if (t.IsPrimitive || o is string) { out_.Append(path + "=" + Scalar(o) + "\n"); return; }
        foreach (FieldInfo f in t.GetFields(BindingFlags.Public | BindingFlags.Instance))
            Dump(f.GetValue(o), path == "" ? f.Name : path + "." + f.Name, out_);
    }

    public static int Main(string[] args) {
        try {
            var formatter = new BinaryFormatter();
            if (args.Length == 2 && args[0] == "dump") {
                SaveSlots root;
                using (var s = File.OpenRead(args[1])) root = (SaveSlots)formatter.Deserialize(s);
                var text = new StringBuilder();
                Dump(root, "", text);
                var stdout = Console.OpenStandardOutput();
                byte[] bytes = new UTF8Encoding(false).GetBytes(text.ToString());
                stdout.Write(bytes, 0, bytes.Length);
                return 0;
            }
            if (args.Length == 3 && args[0] == "copy") {
                object root;
                using (var s = File.OpenRead(args[1])) root = formatter.Deserialize(s);
                using (var s = File.Create(args[2])) formatter.Serialize(s, root);
                return 0;
            }
        } catch (Exception e) {
            Console.Error.WriteLine(e);
            return 3;
        }
        Console.Error.WriteLine("usage: Fuzzle.Save.exe dump FILE | copy FILE OUT");
        return 2;
    }
}

}

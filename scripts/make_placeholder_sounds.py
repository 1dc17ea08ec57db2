# Writes short placeholder blips (16-bit mono WAV) for the sounds that have no recording yet:
#   python3 scripts/make_placeholder_sounds.py assets/sounds
import math, struct, wave, sys, os
root = sys.argv[1]
sounds = {
 "hero/turn": (520, 0.06),
 "hero/freak_out": (740, 0.15),
 "hero/swallow": (260, 0.1), "hero/bubble_enter": (600, 0.2),
 "level/umbrella_grab": (560, 0.08), "level/umbrella_release": (460, 0.08),
 "ui/cheat_accepted": (1200, 0.25),
}
rate = 22050
for name, (freq, secs) in sounds.items():
    path = os.path.join(root, name + ".wav")
    if os.path.exists(path):
        continue  # never over a real recording
    os.makedirs(os.path.dirname(path), exist_ok=True)
    n = int(rate * secs)
    with wave.open(path, "wb") as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(rate)
        frames = b"".join(struct.pack("<h", int(9000 * (1 - i / n) * math.sin(2 * math.pi * freq * i / rate))) for i in range(n))
        w.writeframes(frames)

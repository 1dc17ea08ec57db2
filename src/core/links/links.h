#pragma once
// The connections from the core to the folders built on it. Each entry is implemented by the
// folder that owns the class and connected once at start-up (app::ConnectGameLinks). An entry
// left empty behaves as if that part were absent (no hero, no placing controller, ...), and
// Unconnected() names it, so the start-up check reports it instead of failing silently.
#include <string>
#include <vector>

#include "core/links/feedback.h"
#include "core/links/hero.h"
#include "core/links/text.h"
#include "core/links/tools.h"
#include "core/links/world_map.h"

struct Links {
    static inline HeroLink* hero = nullptr;
    static inline ToolsLink* tools = nullptr;
    static inline TextLink* text = nullptr;
    static inline WorldMapLink* worldMap = nullptr;
    static inline FeedbackLink* feedback = nullptr;

    // The connected part, or a stand-in that acts as if the part were absent.
    static HeroLink& Hero();
    static ToolsLink& Tools();
    static TextLink& Text();
    static WorldMapLink& WorldMap();
    static FeedbackLink& Feedback();

    // The names of the links and hooks that the game connects at start-up and that are empty,
    // for the start-up check.
    static std::vector<std::string> Unconnected();
    // The hooks that wait for a part the game does not have yet, each with what it waits for.
    static std::vector<std::string> Waiting();
    // Empties every link and every hook (the end of a run).
    static void Reset();
};

#pragma once
// Where the play reports and questionnaires go: read from "settings/feedback.json", whose values
// belong to the deployment. An empty endpoint (as shipped) posts nothing.
#include <string>

struct FeedbackSettings {
    std::string url;             // the form script's http(s) address
    std::string receiver;        // who receives every post
    std::string defaultSender;   // used whenever a post's sender is empty
    std::string startSender;     // the "Start" report
    std::string levelSender;     // every report but "Start" and "Quit"
    std::string quitSender;      // the "Quit" report
    std::string frustrationSender;  // the frustration questionnaire

    // The file as it is now (read again on every call: posts are rare). A broken file logs an
    // error naming it and gives empty settings, so nothing is posted.
    static FeedbackSettings Load();
};

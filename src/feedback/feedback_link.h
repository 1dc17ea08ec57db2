#pragma once
// The feedback service as the core sees it (behind the core's FeedbackLink).
#include "core/links/feedback.h"

FeedbackLink& ReportFeedbackLink();

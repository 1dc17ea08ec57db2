#pragma once
// Registers the feedback components with the type registry (idempotent).
void RegisterFeedbackTypes();

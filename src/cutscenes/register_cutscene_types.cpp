#include "cutscenes/register_cutscene_types.h"

// Slide shows, slide animations and credits.
#include "cutscenes/slides/register_slide_show_types.h"

void RegisterCutsceneTypes() {
    // Slide shows, slide animations and credits.
    RegisterSlideShowTypes();
}

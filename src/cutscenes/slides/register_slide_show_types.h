#pragma once
// The slide shows, their slide animations and the credits.
void RegisterSlideShowTypes();

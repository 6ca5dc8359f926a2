#pragma once

namespace senvara {

// The screens and printouts name the fonts they were laid out for ("Arial",
// "Times New Roman", "Courier New", "Comic Sans MS", "Verdana"); each is
// mapped to the installed font with the same metrics (Liberation, Comic Neue,
// DejaVu).
void InstallFontSubstitutes();

} // namespace senvara

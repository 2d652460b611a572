#pragma once
// What this build is: its version (set once, as the project's version in
// CMakeLists.txt), its licence, and the id under which desktops and software
// centres know it. The command line and the About box name them from here.

extern const char kGameVersion[];
extern const char kGameAppId[];
constexpr const char* kGameLicence = "GPL-3.0-or-later";

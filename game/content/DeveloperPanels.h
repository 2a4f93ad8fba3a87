#pragma once

// Puts the developer panels into the running game, kept across scene loads. They draw only in a
// development build (salon --dev). Their debug options come from scene 0's application
// component (BuildServiceObjects), the one ApplicationBase of every build.
void BuildDeveloperPanels();

#pragma once

// Puts the developer panels into the running game, kept across scene loads. They draw only in a
// development build (salon --dev).
void BuildDeveloperPanels();

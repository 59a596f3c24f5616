#pragma once

// Whether the user has left the online fonts unfolded. All sections of the process share it; it is not
// stored.
bool onlineFontsShown();
void storeOnlineFontsShown(bool shown);

bool hasRecommendations();
// Unfolded, and with something to show.
bool areRecommendationsShown();

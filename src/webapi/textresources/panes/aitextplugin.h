#pragma once

class QObject;

// The presentation application's optional AI text plug-in.

// True when its library is loaded, now or already.
bool loadAiTextPlugin();
// The object that it publishes; null while it is not loaded.
QObject *aiTextPluginObject();
// Loads the plug-in if the store has the feature, and asks it.
bool isParagraphIconSupported();

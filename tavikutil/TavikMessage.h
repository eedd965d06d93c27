// How the library tells the user something. The library is shared and keeps no copy of
// the engine's message sink, so the program hands it a handler at start-up (forwarding to
// the engine's sink); tests install a collecting one. Without a handler a plain OK box
// is shown when widgets can be shown, else the text goes to standard error.
#pragma once

#include <functional>
#include <string>

using TavikMessageHandler = std::function<void(const std::string& text)>;

// Replaces the handler and returns the previous one; an empty handler restores the default.
TavikMessageHandler xgSetMessageHandler(TavikMessageHandler handler);

// Shows the text in an OK box through the handler.
void xgShowMessage(const std::string& text);

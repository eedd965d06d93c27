// The program's string and picture tables: what the program registers at start-up and
// the library's classes look up by id or name.
#pragma once

#include <string>

class QImage;

namespace qzn {

// Registers (or replaces) the text of a string id.
void SetStringResource(unsigned id, const std::string& text);
// The text of a string id; false when none is registered.
bool FindStringResource(unsigned id, std::string& text);

// Registers (or replaces) a picture under a name or an id.
void SetBitmapResource(const std::string& name, const QImage& picture);
void SetBitmapResource(unsigned id, const QImage& picture);
// The picture registered under the name, or the Qt resource file of that name
// (":/..."); a null image when there is neither.
QImage FindBitmapResource(const std::string& name);
QImage FindBitmapResource(unsigned id);

}  // namespace qzn

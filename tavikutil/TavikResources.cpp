/*
 * Holds three separate tables, each built on first use and kept until the process ends, so entries
 * can be registered even during static initialisation. Setting an id or name again overwrites its
 * entry.
 */
#include "tavikutil/TavikResources.h"

#include <QImage>
#include <QString>
#include <map>

namespace qzn {
namespace {

std::map<unsigned, std::string>& StringTable() {
  static std::map<unsigned, std::string> table;
  return table;
}

std::map<std::string, QImage>& NamedPictures() {
  static std::map<std::string, QImage> table;
  return table;
}

std::map<unsigned, QImage>& NumberedPictures() {
  static std::map<unsigned, QImage> table;
  return table;
}

}  // namespace

void SetStringResource(unsigned id, const std::string& text) {
  StringTable()[id] = text;
}

bool FindStringResource(unsigned id, std::string& text) {
  // Looking up with find, not operator[], keeps a miss from adding an empty entry; text is then
  // left unchanged.
  const auto found = StringTable().find(id);
  if (found == StringTable().end()) {
    return false;
  }
  text = found->second;
  return true;
}

void SetBitmapResource(const std::string& name, const QImage& picture) {
  NamedPictures()[name] = picture;
}

void SetBitmapResource(unsigned id, const QImage& picture) {
  NumberedPictures()[id] = picture;
}

QImage FindBitmapResource(const std::string& name) {
  const auto found = NamedPictures().find(name);
  if (found != NamedPictures().end()) {
    return found->second;
  }
  // Reached only when no registered picture has the name. The search is pinned to position 0, so
  // ":/a.png" matches and "x:/a.png" does not.
  if (name.rfind(":/", 0) == 0) {
    return QImage(QString::fromUtf8(name));
  }
  return QImage();
}

QImage FindBitmapResource(unsigned id) {
  const auto found = NumberedPictures().find(id);
  return found == NumberedPictures().end() ? QImage() : found->second;
}

}  // namespace qzn

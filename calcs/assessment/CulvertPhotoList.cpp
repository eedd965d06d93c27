#include "calcs/assessment/CulvertPhotoList.h"

#include "calcs/assessment/CulvertRecordIO.h"
#include "core/ImageFiles.h"
#include "core/KeywordTables.h"
#include "core/KorvaneProject.h"

namespace culvert_assessment {
namespace {

using KorvaneProject::EKorvaneProject;

enum PhotosCode : unsigned {
  kPhoto = 0,
  kName = 1,
  kPath = 2,
  kEndPhoto = 3,
  kEndPhotos = 4,
};

bool IsInList(int index, const std::vector<ECulvertPhoto>& photos) {
  return index >= 0 && index < static_cast<int>(photos.size());
}

// The stored path as an absolute path when it names an existing file.
std::string Relinked(const std::string& storedPath, const std::string& previousPath) {
  const std::string resolved =
      ImageFiles::ResolveStoredPath(storedPath, EKorvaneProject::GetPath(), previousPath);
  return resolved.empty() ? storedPath : resolved;
}

}  // namespace

ECulvertPhotoList::ECulvertPhotoList()
    : m_photos({{"Inlet", ""},
                {"Outlet", ""},
                {"Roadway(ahead)", ""},
                {"Roadway(back)", ""},
                {"View Downstream", ""},
                {"View Upstream", ""}}) {}

void ECulvertPhotoList::AddPhoto(const std::string& description, const std::string& path) {
  m_photos.push_back({description, path});
}

bool ECulvertPhotoList::SetPhotoPath(int index, const std::string& path) {
  if (!IsInList(index, m_photos)) {
    return false;
  }
  m_photos[index].m_path = path;
  return true;
}

bool ECulvertPhotoList::SetDescription(int index, const std::string& description) {
  if (!IsInList(index, m_photos)) {
    return false;
  }
  m_photos[index].m_description = description;
  return true;
}

bool ECulvertPhotoList::RemovePhoto(int index) {
  if (!IsInList(index, m_photos)) {
    return false;
  }
  m_photos.erase(m_photos.begin() + index);
  return true;
}

std::string ECulvertPhotoList::GetResolvedPath(int index) const {
  if (!IsInList(index, m_photos)) {
    return std::string();
  }
  return ImageFiles::ResolveStoredPath(m_photos[index].m_path, EKorvaneProject::GetPath(),
                                       EKorvaneProject::GetPreviousPath());
}

bool ECulvertPhotoList::HasAnyPath() const {
  for (const ECulvertPhoto& photo : m_photos) {
    if (!photo.m_path.empty()) {
      return true;
    }
  }
  return false;
}

bool ECulvertPhotoList::CopyImages(const std::string& imagesFolderName) {
  bool allCopied = true;
  for (ECulvertPhoto& photo : m_photos) {
    if (!photo.m_path.empty()) {
      std::string newPath;
      allCopied =
          ImageFiles::CopyProjectImage(photo.m_path, imagesFolderName, newPath) && allCopied;
      photo.m_path = newPath;
    }
  }
  return allCopied;
}

void ECulvertPhotoList::RelinkImages() {
  for (ECulvertPhoto& photo : m_photos) {
    photo.m_path = Relinked(photo.m_path, EKorvaneProject::GetPreviousPath());
  }
}

bool ECulvertPhotoList::WriteToFile(std::FILE* out) const {
  bool ok = WriteGroupStart("PHOTOS", out);
  for (const ECulvertPhoto& photo : m_photos) {
    ok = WriteGroupStart("PHOTO", out) && ok;
    ok = KeywordCards::WriteStringCard("NAME", photo.m_description, out) && ok;
    ok = KeywordCards::WriteStringCard("PATH", photo.m_path, out) && ok;
    ok = WriteGroupStart("ENDPHOTO", out) && ok;
  }
  ok = KeywordCards::WriteTextLine("ENDPHOTOS", out) && ok;
  return ok;
}

bool ECulvertPhotoList::ReadFromFile(std::FILE* in) {
  m_photos.clear();
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    switch (KeywordTables::MapPhotosKeyword(card.keyword)) {
      case kPhoto:
        m_photos.emplace_back();
        break;
      case kName:
        if (m_photos.empty()) {
          return false;
        }
        m_photos.back().m_description = CardText(card, in);
        break;
      case kPath:
        if (m_photos.empty()) {
          return false;
        }
        m_photos.back().m_path = Relinked(CardText(card, in), std::string());
        break;
      case kEndPhotos:
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace culvert_assessment

// The site photographs of a culvert assessment (block PHOTOS): each a description and
// the path of an image file (absolute, relative to the project's folder, or empty).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace culvert_assessment {

struct ECulvertPhoto {
  std::string m_description;
  std::string m_path;
};

class ECulvertPhotoList {
 public:
  // The six standard views with empty paths.
  ECulvertPhotoList();

  void AddPhoto(const std::string& description, const std::string& path);
  // Photo i's path, description or the photo itself; false, nothing changed, for an
  // index outside the list.
  bool SetPhotoPath(int index, const std::string& path);
  bool SetDescription(int index, const std::string& description);
  bool RemovePhoto(int index);
  std::vector<ECulvertPhoto> GetPhotos() const { return m_photos; }
  int GetCount() const { return static_cast<int>(m_photos.size()); }
  // The file photo i names, resolved against the project's folder, then the previous
  // path's folder; empty when there is no such file or no such photo.
  std::string GetResolvedPath(int index) const;

  // Whether any photo has a path (the files are not looked at).
  bool HasAnyPath() const;
  // Copies every photo's file into the images folder beside the project and makes its
  // path "<imagesFolderName>/<name>"; a photo whose copy fails keeps its path (noted in
  // the save's report of photographs), and the result is then false.
  bool CopyImages(const std::string& imagesFolderName);
  // Every path that names an existing file (resolved as GetResolvedPath does) becomes
  // that absolute path; the others keep their text and are noted in the read's report
  // of photographs.
  void RelinkImages();

  // The block PHOTOS; false when a write failed.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after PHOTOS into an emptied list: true at ENDPHOTOS; false at
  // the end of the file, or when a NAME or PATH card came before the first PHOTO (it is
  // skipped and noted, the block still read to its end). A path
  // that names an existing file (absolute, or relative to the project's folder) becomes
  // that absolute path; any other keeps its stored text.
  bool ReadFromFile(std::FILE* in);

 private:
  std::vector<ECulvertPhoto> m_photos;
};

}  // namespace culvert_assessment

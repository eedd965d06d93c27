/*
 * Keeps the list of site photographs, moves their paths between stored and usable forms, and reads
 * and writes them as a block of cards. One card table serves both directions: reading fills a
 * temporary PhotoCards that then replaces the list, and writing hands the table a copy of the
 * list. CopyImages turns paths into ones relative to the project, while reading and RelinkImages
 * turn them into absolute paths where the file is found. Indexes count from 0 in the calls but
 * from 1 in messages.
 */
#include "calcs/assessment/CulvertPhotoList.h"

#include "calcs/assessment/CulvertRecordIO.h"
#include "core/CardReadReport.h"
#include "core/ImageFiles.h"
#include "core/KorvaneProject.h"
#include "core/PhotoFileReport.h"

namespace culvert_assessment {
namespace {

using KorvaneProject::EKorvaneProject;

// The negative test comes first and the size is cast to int, so the comparison stays signed. With
// the six standard views, 0 to 5 pass and -1 and 6 do not; an empty list refuses every index.
bool IsInList(int index, const std::vector<ECulvertPhoto>& photos) {
  return index >= 0 && index < static_cast<int>(photos.size());
}

// Photo i as a message names it within its assessment: its number and description.
std::string PhotoInList(const ECulvertPhoto& photo, std::size_t index) {
  // Index 0 of the standard views reads "photograph 1 (Inlet)".
  const std::string number = "photograph " + std::to_string(index + 1);
  return photo.m_description.empty() ? number : number + " (" + photo.m_description + ")";
}

// Returns the text unchanged, so that NAME can go through the same function pointer parameter that
// PATH uses for relinking.
std::string AsStored(const std::string& text) {
  return text;
}

// The stored path as an absolute path when it names an existing file.
std::string RelinkedAsRead(const std::string& storedPath) {
  // The previous path is left empty here, so only an absolute path or the project's own folder
  // counts while reading; GetResolvedPath also tries the previous path's folder.
  const std::string resolved =
      ImageFiles::ResolveStoredPath(storedPath, EKorvaneProject::GetPath(), std::string());
  // An unresolved path keeps its text, which leaves RelinkImages something to try again.
  return resolved.empty() ? storedPath : resolved;
}

// The photographs as the block holds them: PHOTO opens the next one, its NAME and PATH
// follow, once each. A NAME or PATH before the first PHOTO belongs to no photograph: it is
// skipped and the block, still read to its end, is incomplete.
struct PhotoCards {
  std::vector<ECulvertPhoto> photos;
  bool cardBeforeFirstPhoto = false;
  KeywordCards::OnceCards ofPhoto;  // the cards of the photograph opened last
  // Starts as true so that the first PHOTO is not taken for a repeated one.
  bool photoEnded = true;           // that photograph's ENDPHOTO was read (or none is open)
};

bool WritePhoto(const ECulvertPhoto& photo, std::FILE* out) {
  bool ok = KeywordCards::WriteText("\nPHOTO\n", out);
  // The write stands before "&& ok" so that it is still attempted after an earlier failure, while
  // the result remains false.
  ok = KeywordCards::WriteStringCard("NAME", photo.m_description, out) && ok;
  ok = KeywordCards::WriteStringCard("PATH", photo.m_path, out) && ok;
  return KeywordCards::WriteText("\nENDPHOTO\n", out) && ok;
}

// A text card of the photograph opened last, taken through stored: the block holds it once
// for each photograph.
KeywordCards::CardField<PhotoCards> PhotoTextCard(const char* keyword,
                                                  std::string ECulvertPhoto::*member,
                                                  std::string (*stored)(const std::string&)) {
  // The table itself lets NAME and PATH recur, since they come back with each photograph; the
  // once-only rule is kept per photograph in ofPhoto. The null writer is deliberate: the PHOTO
  // field writes these cards too.
  return KeywordCards::Repeatable<PhotoCards>(
      {keyword,
       [keyword, member, stored](PhotoCards& cards, KeywordCards::Card& card, std::FILE*) {
         cards.ofPhoto.See(card.keyword);
         const std::string text = KeywordCards::CardText(card);
         if (cards.photos.empty()) {
           cards.cardBeforeFirstPhoto = true;
           KeywordCards::ReportCardProblem(std::string(keyword) + " \"" + text +
                                           "\" stands before the first PHOTO and is skipped.");
         } else {
           cards.photos.back().*member = stored(text);
         }
         // Reading goes on even after a skipped card; cardBeforeFirstPhoto carries the failure to
         // ReadFromFile.
         return true;
       },
       nullptr});
}

const KeywordCards::CardTable<PhotoCards>& PhotoListCards() {
  using namespace KeywordCards;
  // Built on the first call and shared by later reads and writes, so its functions keep their
  // state in the PhotoCards they are given.
  static const CardTable<PhotoCards> table(
      CardLayout{},
      {KeywordAlone(
           Repeatable<PhotoCards>({"PHOTO",
                                   [](PhotoCards& cards, Card& card, std::FILE*) {
                                     // A PHOTO before the ENDPHOTO of the one opened last is that
                                     // card given twice.
                                     if (!cards.photoEnded) {
                                       // This has to come before ofPhoto is replaced, because only
                                       // the old set still knows that a PHOTO is open.
                                       cards.ofPhoto.See(card.keyword);
                                     }
                                     cards.photos.emplace_back();
                                     cards.ofPhoto = OnceCards();
                                     // Entering PHOTO in the fresh set is what makes a second
                                     // PHOTO without an ENDPHOTO count as a repeat.
                                     cards.ofPhoto.See(card.keyword);
                                     cards.photoEnded = false;
                                     return true;
                                   },
                                   [](const PhotoCards& cards, const CardLayout&, std::FILE* out) {
                                     bool ok = true;
                                     // Writes the whole list in one go, with the NAME, PATH and
                                     // ENDPHOTO cards of each photograph.
                                     for (const ECulvertPhoto& photo : cards.photos) {
                                       ok = WritePhoto(photo, out) && ok;
                                     }
                                     return ok;
                                   }})),
       PhotoTextCard("NAME", &ECulvertPhoto::m_description, AsStored),
       PhotoTextCard("PATH", &ECulvertPhoto::m_path, RelinkedAsRead),
       KeywordAlone(Repeatable<PhotoCards>({"ENDPHOTO",
                                            [](PhotoCards& cards, Card& card, std::FILE*) {
                                              cards.ofPhoto.See(card.keyword);
                                              cards.photoEnded = true;
                                              return true;
                                            },
                                            nullptr}))});
  return table;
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
  // Later photographs move down by one: after removing index 2, the former index 3 is index 2, so
  // indexes held by a caller go stale.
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
  for (std::size_t i = 0; i < m_photos.size(); ++i) {
    ECulvertPhoto& photo = m_photos[i];
    // Views without a picture are passed over and do not make the result false.
    if (!photo.m_path.empty()) {
      std::string newPath;
      // The copy is called before allCopied is tested, so one failure does not stop the remaining
      // photographs from being copied.
      allCopied = ImageFiles::CopyProjectImage(PhotoInList(photo, i), photo.m_path,
                                               imagesFolderName, newPath) &&
                  allCopied;
      // Assigned after a failed copy as well, so keeping the old path relies on CopyProjectImage
      // handing it back in newPath.
      photo.m_path = newPath;
    }
  }
  return allCopied;
}

void ECulvertPhotoList::RelinkImages() {
  for (std::size_t i = 0; i < m_photos.size(); ++i) {
    ECulvertPhoto& photo = m_photos[i];
    const std::string resolved = GetResolvedPath(static_cast<int>(i));
    if (!resolved.empty()) {
      photo.m_path = resolved;
    } else if (!photo.m_path.empty()) {
      // Only a path that was given but not found is noted; an empty one is no loss.
      ImageFiles::PhotoFileReport::Note(PhotoInList(photo, i), photo.m_path);
    }
  }
}

bool ECulvertPhotoList::WriteToFile(std::FILE* out) const {
  // The reading fields are just filler here, as the PHOTO writer looks at photos alone.
  const PhotoCards cards{m_photos, false, {}};
  return WriteGroup(PhotoListCards(), cards, "PHOTOS", "ENDPHOTOS", out);
}

bool ECulvertPhotoList::ReadFromFile(std::FILE* in) {
  PhotoCards cards;
  const bool ended = PhotoListCards().Read(cards, in, "ENDPHOTOS");
  // Replaces the list even when the block was cut short, so the photographs read up to that point
  // are kept and the standard views are gone.
  m_photos = std::move(cards.photos);
  return ended && !cards.cardBeforeFirstPhoto;
}

}  // namespace culvert_assessment

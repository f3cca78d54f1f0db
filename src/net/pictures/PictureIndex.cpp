/*
 * Loads, fills and saves the table from picture addresses to local references. RegisterBuiltIns
 * changes only the table in memory, so Save has to follow for the entries to reach the file.
 */
#include "net/pictures/PictureIndex.h"

#include <cstdio>

#include "app/persistence/Storage.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

// Pads 7 to "07", since BuiltInPictures accepts exactly two digits.
std::string TwoDigits(int n) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

} // namespace

PictureIndex PictureIndex::Load() {
    PictureIndex index;
    auto stored = Kelto::Storage::Load<Platform::Nrbf::StringTable>(FILE_NAME, Kelto::FormatType::Binary);
    if (stored) index.avatarsDictionary = std::move(*stored);
    return index;
}

void PictureIndex::RegisterBuiltIns(std::string_view avatarStorageUrl) {
    const std::string storage(avatarStorageUrl);
    for (int n = 0; n < kPhotoCount; ++n) {
        // The address keeps its file extension but the reference has none: BuiltInPictures appends
        // ".svg" itself.
        Set(storage + "Photo" + TwoDigits(n) + ".jpg", "Avatars/Photo" + TwoDigits(n));
    }
    for (int n = 0; n < kClanCount; ++n) {
        Set(storage + "Clan" + TwoDigits(n) + ".png", "Avatars/Clan" + TwoDigits(n));
    }
}

void PictureIndex::Save() const {
    try {
        Kelto::Storage::Save(FILE_NAME, avatarsDictionary, Kelto::FormatType::Binary);
    } catch (const Kelto::StorageError& error) {
        Platform::Log::ThrownError("PictureIndex", std::string("the picture index cannot be saved: ") + error.what());
    }
}

} // namespace Tavo::Ludara

// The start-up sweep of the temporaries a killed save left among the player's files.
#include "shared/stale_temporaries.h"

#include "shared/config.h"
#include "shared/replay_folder.h"
#include "shared/safe_write.h"
#include "shared/score_note.h"

namespace {
bool IsSaveFile(const std::string& name) {
    return name == kScoreNoteFile || name == kConfigFile;
}
}  // namespace

void RemoveStaleTemporaries(const std::string& saveFolder, const std::string& replayFolder) {
    RemoveTemporaries(saveFolder, IsSaveFile);
    RemoveTemporaries(replayFolder, IsGameNamedReplay);
}

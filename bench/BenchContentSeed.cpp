#include "BenchContentSeed.h"

#include "CSimContentStore.h"
#include "CSimulator.h"

#include <string>
#include <vector>

namespace BenchContentSeed {

namespace {

std::string compositionId(int i)
{
    return "urn:uuid:00000000-0000-4000-8000-" + std::to_string(100000000000 + i);
}

} // namespace

void compositions(CSimulator &sim, int count)
{
    sim.state().access([count](CSimStateData &data) {
        for (int i = 0; i < count; ++i) {
            CSimComposition cpl;
            cpl.id = compositionId(i);
            cpl.title = "Composition " + std::to_string(i) + " – Été";
            cpl.annotationText = "COMPOSITION_" + std::to_string(i) + "_FTR_S_EN-XX_51_2K";
            cpl.contentKind = i % 5 == 0 ? "feature" : "trailer";
            cpl.contentVersionId = "urn:uuid:version-" + std::to_string(i);
            cpl.contentVersionLabelText = "version label " + std::to_string(i);
            cpl.issueDate = 1700000000 + i;
            cpl.ingestDate = 1700100000 + i;
            cpl.durationInMilliseconds = 120000 + i;
            cpl.durationInFrames = 2880 + i;
            cpl.totalSizeInBytes = (std::uint64_t(5) << 30) + std::uint64_t(i);
            cpl.soundLanguage = "en";
            cpl.encrypted = i % 10 == 0;
            if (i % 3 == 0) {
                cpl.ratings = std::vector<CSimRating> {{"MPAA", "PG-13"}};
                cpl.closedSubtitleLanguages = std::vector<std::string> {"en", "fr"};
            }
            data.content.putComposition(cpl);
            if (cpl.encrypted) {
                for (int k = 0; k < 2; ++k) {
                    CSimKey key;
                    key.id = cpl.id + "-key-" + std::to_string(k);
                    key.cplId = cpl.id;
                    key.notValidBefore = 1700000000;
                    key.notValidAfter = 1800000000;
                    data.content.putKey(key);
                }
            }
        }
    });
}

void keys(CSimulator &sim, int count, int compositionCount)
{
    sim.state().access([count, compositionCount](CSimStateData &data) {
        for (int i = 0; i < count; ++i) {
            CSimKey key;
            key.id = "urn:uuid:11111111-0000-4000-8000-" + std::to_string(100000000000 + i);
            key.cplId = compositionId(compositionCount > 0 ? i % compositionCount : i);
            key.title = "Key " + std::to_string(i) + " – Été";
            key.annotationText = "KDM_" + std::to_string(i);
            key.matchingCertificateKind
                = i % 4 == 0 ? CSimKey::ImmersiveSoundRendererKind : CSimKey::MediaServerKind;
            key.notValidBefore = 1700000000;
            key.notValidAfter = 1700000000 + std::int64_t(i % 3) * 90000000;
            key.ingestDate = 1700100000 + i;
            if (i % 7 == 0) {
                key.maximumPlaybackCount = 5;
                key.remainingPlaybackCount = std::uint32_t(i % 5);
                key.freePlayStartingFrameIndex = 0x7fffffff;
            }
            data.content.putKey(key);
        }
    });
}

} // namespace BenchContentSeed

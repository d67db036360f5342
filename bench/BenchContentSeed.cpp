/*
 * Fills a simulator with generated compositions, keys and shows. Everything is derived from the
 * running index, with no random part, so equal counts give equal content from run to run.
 * compositions() comes with keys() and shows(), which refer to its entries by rebuilding the id
 * from the index and therefore need the same composition count. multiplex() stands apart: it has
 * its own id range and makes compositions and their keys together. Each function makes its changes
 * within one access to the simulator's state.
 */
#include "BenchContentSeed.h"

#include "CSimContentStore.h"
#include "CSimShowPlaylistReader.h"
#include "CSimulator.h"

#include <string>
#include <vector>

namespace BenchContentSeed {

namespace {

// The offset keeps the last group at twelve digits for every index from 0 up: 7 gives
// 100000000007.
std::string compositionId(int i)
{
    return "urn:uuid:00000000-0000-4000-8000-" + std::to_string(100000000000 + i);
}

// The multiplex's title words: English, accented and CJK names.
const char *const TitleWords[] = {
    "Dune", "Oppenheimer", "Les Misérables", "Amélie", "El Niño", "Über den Dächern", "Česká zima",
    "Ça tourne", "千と千尋の神隠し", "東京物語", "기생충", "春光乍洩", "La Haine", "Mañana", "Été indien",
    "Señorita", "Ōkami", "Crème brûlée", "Smørrebrød", "Żółty dom", "Лето", "Night Harbour",
    "The Lighthouse", "Zażółć", "花様年華", "올드보이", "Ponyo", "Pájaro", "Le Dîner", "Große Freiheit"};
// Follows the table, so words can be added freely; multiplex() starts to number the titles once
// they have all been used.
constexpr int TitleWordCount = int(sizeof TitleWords / sizeof TitleWords[0]);

// What a long title adds: restorations and special editions.
const char *const LongTail
    = " – The Director's Extended Restoration with Commentary, Behind the Scenes and Previously Unseen "
      "Footage from the Original Negative";

struct Version
{
    const char *tag;
    const char *sound;
    const char *subtitle;
};
const Version Versions[] = {{"OV", "en", ""}, {"VF", "fr", ""}, {"VOST", "en", "fr"}};

struct Kind
{
    const char *name;
    // multiplex() knows a feature by the first letter F, so no other kind's code may start with
    // it.
    const char *code;
    std::uint64_t durationMs;
};
// By the title's number modulo 10: four features to four trailers, then an
// advertisement and a teaser or a short.
const Kind &kindOf(int title)
{
    // Static, since the function returns references into it.
    static const Kind kinds[] = {{"feature", "FTR", 5400000}, {"trailer", "TLR", 150000},
                                 {"advertisement", "ADV", 45000}, {"teaser", "TSR", 60000},
                                 {"short", "SHR", 900000}};
    const int slot = title % 10;
    if (slot < 4)
        return kinds[0];
    if (slot < 8)
        return kinds[1];
    if (slot == 8)
        return kinds[2];
    // Only titles ending in 9 get here, and modulo 20 tells them apart: 9, 29 and 49 are teasers,
    // 19, 39 and 59 are shorts.
    return kinds[title % 20 == 9 ? 3 : 4];
}

constexpr std::int64_t SeedTime = 1704067200; // 2024-01-01, the simulator's clock
constexpr std::int64_t Day = 86400;

} // namespace

void compositions(CSimulator &sim, int count)
{
    sim.state().access([count](CSimStateData &data) {
        for (int i = 0; i < count; ++i) {
            CSimComposition cpl;
            cpl.id = compositionId(i);
            cpl.title = "Composition " + std::to_string(i) + " – Été";
            cpl.annotationText = "COMPOSITION_" + std::to_string(i) + "_FTR_S_EN-XX_51_2K";
            // Indexes 0, 5, 10 and so on are features; shows() counts on this when it picks its
            // second clip.
            cpl.contentKind = i % 5 == 0 ? "feature" : "trailer";
            cpl.contentVersionId = "urn:uuid:version-" + std::to_string(i);
            cpl.contentVersionLabelText = "version label " + std::to_string(i);
            cpl.issueDate = 1700000000 + i;
            cpl.ingestDate = 1700100000 + i;
            // Dates, duration and size all grow with the index, so no two compositions tie when
            // sorted by one of them. The base is 120 s, or 2880 frames at 24 a second.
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
            // One composition in ten is encrypted and brings two keys, so 100 compositions add 20
            // keys to those that keys() makes.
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
            // Deals the keys out in turn: with 3 compositions, keys 0 to 4 go to 0, 1, 2, 0, 1.
            // With a count of 0, which cannot divide, each key names a composition id of its own.
            key.cplId = compositionId(compositionCount > 0 ? i % compositionCount : i);
            key.title = "Key " + std::to_string(i) + " – Été";
            key.annotationText = "KDM_" + std::to_string(i);
            key.matchingCertificateKind
                = i % 4 == 0 ? CSimKey::ImmersiveSoundRendererKind : CSimKey::MediaServerKind;
            key.notValidBefore = 1700000000;
            // Three lengths in turn: 0 ends the moment it starts, 1 ends at 1790000000 and 2 at
            // 1880000000.
            key.notValidAfter = 1700000000 + std::int64_t(i % 3) * 90000000;
            key.ingestDate = 1700100000 + i;
            if (i % 7 == 0) {
                key.maximumPlaybackCount = 5;
                // Stays within 0 to 4, below the maximum of 5: keys 0, 7, 14, 21 and 28 have 0, 2,
                // 4, 1 and 3 left.
                key.remainingPlaybackCount = std::uint32_t(i % 5);
                key.freePlayStartingFrameIndex = 0x7fffffff;
            }
            data.content.putKey(key);
        }
    });
}

void shows(CSimulator &sim, int count, int compositionCount)
{
    // Joins the text as it is, without escaping, so a title passed in must not contain XML markup
    // characters. An empty id leaves the Id element out, as for black and placeholder clips.
    const auto clip = [](const std::string &type, const std::string &id, const std::string &title,
                         const char *kind, std::uint64_t durationMs) {
        return "<Clip><Type>" + type + "</Type>" + (id.empty() ? std::string() : "<Id>" + id + "</Id>")
            + "<ContentTitleText>" + title + "</ContentTitleText><DurationInMilliseconds>"
            + std::to_string(durationMs) + "</DurationInMilliseconds><ContentKind>" + kind
            + "</ContentKind><CueList/></Clip>";
    };
    sim.state().access([count, compositionCount, &clip](CSimStateData &data) {
        for (int i = 0; i < count; ++i) {
            const std::string id = "33333333-0000-4000-8000-" + std::to_string(100000000000 + i);
            const std::string title = "Show " + std::to_string(i) + " – Été";
            std::string clips = clip("Black", std::string(), "Black", "", 5000);
            // One show in fifty, the 50th, 100th and so on, has an open slot instead of
            // compositions. So has every show when there are none, which also keeps the modulo
            // below from dividing by zero.
            if (i % 50 == 49 || compositionCount == 0) {
                clips += clip("Placeholder", std::string(), "Feature slot", "Feature", 6000000);
            } else {
                const int cpl = i % compositionCount;
                clips += clip("CPL", compositionId(cpl), "Composition " + std::to_string(cpl), "Trailer",
                              120000 + std::uint64_t(cpl));
                if (i % 5 == 0) {
                    // As i is a multiple of five here, this is i + 5, wrapped round: with 100
                    // compositions, show 10 takes 15 and show 95 takes 0. When the count is a
                    // multiple of five, the result is too, and thus a feature of compositions().
                    const int feature = (i / 5 * 5 + 5) % compositionCount;
                    clips += clip("CPL", compositionId(feature), "Composition " + std::to_string(feature), "Feature",
                                  120000 + std::uint64_t(feature));
                }
            }
            CSimShow show;
            show.playlist = "<?xml version=\"1.0\"?><ShowPlaylist version=\"1.0\"><Id>" + id + "</Id><ContentTitleText>"
                + title + "</ContentTitleText><AnnotationText>" + title
                + "</AnnotationText><Issuer>Bench</Issuer><IssueDate>2024-01-01T10:00:00+01:00</IssueDate>"
                  "<Creator>Pendrel</Creator><ClipList>"
                + clips + "</ClipList></ShowPlaylist>";
            // Fills the summary from the text just built; a show that does not read back is left
            // out, so the store then gets fewer than count.
            if (!CSimShowPlaylistReader::read(show.playlist, show.summary, nullptr))
                continue;
            // Set after the reading, so the dates vary by show although the playlist text has the
            // same IssueDate in each. They go back a day per show and start again after 400.
            show.issueDate = SeedTime - Day * (i % 400);
            show.ingestDate = show.issueDate + Day;
            data.content.putShow(show);
        }
    });
}

int multiplex(CSimulator &sim, int count)
{
    int keyCount = 0;
    sim.state().access([count, &keyCount](CSimStateData &data) {
        for (int i = 0; i < count; ++i) {
            // Three compositions in a row share a title, one per entry of Versions: index 4 is
            // title 1 as "VF". The divisor here and the modulo below have to match the length of
            // that table. A count that is no multiple of three leaves the last title without all
            // its versions.
            const int title = i / 3;
            const Version &version = Versions[i % 3];
            const Kind &kind = kindOf(title);
            const bool feature = kind.code[0] == 'F';
            std::string name = std::string(TitleWords[title % TitleWordCount]);
            // With the 30 words, title 30 is "Dune 2" and title 60 "Dune 3", so names stay
            // distinct.
            if (title >= TitleWordCount)
                name += " " + std::to_string(title / TitleWordCount + 1);
            // 2 titles in 25: 8 %.
            if (title % 25 < 2)
                name += LongTail;
            CSimComposition cpl;
            cpl.id = "urn:uuid:22222222-0000-4000-8000-" + std::to_string(100000000000 + i);
            cpl.title = name + " " + version.tag;
            cpl.annotationText = "TITLE" + std::to_string(title) + "_" + kind.code + "_F_" + version.tag + "_51_2K";
            cpl.contentKind = kind.name;
            cpl.contentVersionId = "urn:uuid:version-m" + std::to_string(i);
            cpl.contentVersionLabelText = cpl.annotationText;
            cpl.issueDate = SeedTime - Day * (title % 400);
            cpl.ingestDate = cpl.issueDate + Day;
            cpl.durationInMilliseconds = kind.durationMs + std::uint64_t(title % 97) * 1000;
            // Multiplied before it is divided, so nothing is lost: title 3, a feature, lasts
            // 5403000 ms and has 129672 frames.
            cpl.durationInFrames = cpl.durationInMilliseconds * 24 / 1000;
            // 30000 bytes a millisecond is 240 Mbit/s, which makes that feature about 162 GB.
            cpl.totalSizeInBytes = cpl.durationInMilliseconds * 30000 + std::uint64_t(i);
            cpl.soundLanguage = version.sound;
            cpl.subtitleLanguage = version.subtitle;
            if (feature && title % 3 == 0) {
                cpl.pictureWidth = 3996;
                cpl.pictureHeight = 2160;
            }
            if (feature || title % 5 == 0)
                cpl.ratings = std::vector<CSimRating> {{"CNC", title % 2 ? "Tous publics" : "-12"}};
            cpl.encrypted = feature;
            data.content.putComposition(cpl);
            if (!feature)
                continue;
            // Expired, current, coming, and on every other title a
            // perpetual one.
            const std::int64_t windows[][2] = {{SeedTime - 40 * Day, SeedTime - 10 * Day},
                                               {SeedTime - 10 * Day, SeedTime + 20 * Day},
                                               {SeedTime + 20 * Day, SeedTime + 50 * Day},
                                               {SeedTime - 365 * Day, 253402300799}};
            // Even titles take all four windows, odd ones leave out the last, so the perpetual
            // window has to stay at the end of the table and this number must not exceed its rows.
            const int keysOfFeature = title % 2 ? 3 : 4;
            for (int k = 0; k < keysOfFeature; ++k) {
                CSimKey key;
                key.id = cpl.id + "-key-" + std::to_string(k);
                key.cplId = cpl.id;
                key.title = "Key " + cpl.title + " " + std::to_string(k + 1);
                key.annotationText = "KDM_" + cpl.annotationText + "_" + std::to_string(k + 1);
                key.notValidBefore = windows[k][0];
                key.notValidAfter = windows[k][1];
                // Each key is issued a day before its window opens and ingested an hour after
                // that, so a coming key is dated after SeedTime.
                key.issueDate = windows[k][0] - Day;
                key.ingestDate = key.issueDate + 3600;
                data.content.putKey(key);
                ++keyCount;
            }
        }
    });
    // The caller cannot work this out from count alone without the rules above: 30 compositions
    // are titles 0 to 9, of which 0 to 3 are features with 4, 3, 4 and 3 keys in each of three
    // versions, 42 in all.
    return keyCount;
}

} // namespace BenchContentSeed

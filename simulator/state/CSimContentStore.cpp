/*
 * Keeps the content library consistent: it takes in key and show documents, decides whether items
 * may be deleted, and hands the player what can be played. Each delete first collects the refusal
 * reasons for its ids, from the item's state, its use by shows and the player's selection, plus
 * any chosen by a test. Changes reach the player only through publishTo(), which has to be called
 * after adding or deleting; until then the deleted ids wait in m_withdrawn.
 */
#include "CSimContentStore.h"

#include "CSimKeyDocumentReader.h"
#include "CSimPlayer.h"
#include "CSimShowPlaylistReader.h"

#include <algorithm>

namespace {

// The clip type is compared too, so a clip of another type with the same id does not count as use
// of the composition.
bool playsComposition(const CSimShow &show, const std::string &cplId)
{
    return std::any_of(show.summary.clips.begin(), show.summary.clips.end(),
                       [&cplId](const CSimShowClip &clip) { return clip.type == "CPL" && clip.id == cplId; });
}

// The reasons a delete is refused, in this order.
std::vector<SimResult> refusals(bool usedByShow, bool selected, ns1__ContentState state)
{
    std::vector<SimResult> errors;
    if (usedByShow)
        errors.push_back(SimResult::UsedByShow);
    if (selected)
        errors.push_back(SimResult::SelectedInPlayer);
    if (state == ns1__ContentState__BeingIngested)
        errors.push_back(SimResult::BeingIngested);
    return errors;
}

// Only the limits on playback are handed over; the key's id and cplId stay behind in the store.
CSimKeyWindow toKeyWindow(const CSimKey &key)
{
    CSimKeyWindow window;
    window.notValidBefore = key.notValidBefore;
    window.notValidAfter = key.notValidAfter;
    window.maximumPlaybackCount = key.maximumPlaybackCount;
    window.remainingPlaybackCount = key.remainingPlaybackCount;
    window.matchingCertificateKind = key.matchingCertificateKind;
    return window;
}

// Numerator and denominator separated by a blank: 24 and 1 give "24 1".
std::string editRate(const CSimComposition &cpl)
{
    return std::to_string(cpl.editRateNumerator) + " " + std::to_string(cpl.editRateDenominator);
}

} // namespace

SimResult CSimContentStore::addKeyDocument(const std::string &document, std::int64_t nowSeconds, std::string *error)
{
    CSimKey key;
    // Set before the document is read, so that a date the reader puts into the key wins. The
    // ingest date and size are set afterwards and win over the reader.
    key.issueDate = nowSeconds;
    if (!CSimKeyDocumentReader::read(document, key, error))
        return SimResult::InvalidArgument;
    key.ingestDate = nowSeconds;
    key.totalSizeInBytes = document.size();
    m_keys.put(key);
    return SimResult::Success;
}

SimResult CSimContentStore::addShowDocument(const std::string &document, std::int64_t nowSeconds, std::string *error)
{
    CSimShow show;
    if (!CSimShowPlaylistReader::read(document, show.summary, error))
        return SimResult::InvalidArgument;
    // The id is the key of the show list, so a document that parses but has none is refused as
    // well.
    if (show.summary.id.empty()) {
        if (error)
            *error = "the show has no id";
        return SimResult::InvalidArgument;
    }
    show.playlist = document;
    show.issueDate = nowSeconds;
    show.ingestDate = nowSeconds;
    m_shows.put(show);
    return SimResult::Success;
}

// The pointers refer to keys the store owns and must not be used once those keys are deleted or
// replaced.
std::vector<const CSimKey *> CSimContentStore::keysOf(const std::string &cplId) const
{
    std::vector<const CSimKey *> keys;
    for (const CSimKey &key : m_keys.items()) {
        if (key.cplId == cplId)
            keys.push_back(&key);
    }
    return keys;
}

// A composition played by two clips is listed twice; clips whose composition the store does not
// hold are skipped.
std::vector<const CSimComposition *> CSimContentStore::compositionsOf(const CSimShow &show) const
{
    std::vector<const CSimComposition *> compositions;
    for (const CSimShowClip &clip : show.summary.clips) {
        const CSimComposition *cpl = clip.type == "CPL" ? m_compositions.find(clip.id) : nullptr;
        if (cpl)
            compositions.push_back(cpl);
    }
    return compositions;
}

std::set<std::string> CSimContentStore::selectedIds(const CSimPlayer &player) const
{
    std::set<std::string> ids;
    const CSimPlayable *selection = player.selection();
    if (!selection)
        return ids;
    ids.insert(selection->id);
    // Whether the selection is a show is decided by finding its id among the shows. All its clip
    // ids are added, whatever their type; a selected composition adds only itself.
    if (const CSimShow *show = m_shows.find(selection->id)) {
        for (const CSimShowClip &clip : show->summary.clips)
            ids.insert(clip.id);
    }
    return ids;
}

bool CSimContentStore::isPlayedByShow(const std::string &cplId) const
{
    return std::any_of(m_shows.items().begin(), m_shows.items().end(),
                       [&cplId](const CSimShow &show) { return playsComposition(show, cplId); });
}

// The id is not looked up, so a choice can be made before the item exists. Compositions, keys and
// shows share this one map.
void CSimContentStore::setDeleteRefusals(const std::string &id, std::vector<SimResult> reasons)
{
    if (reasons.empty())
        m_chosenRefusals.erase(id);
    else
        m_chosenRefusals[id] = std::move(reasons);
}

// Chosen reasons go in front: one chosen reason X and a state reason UsedByShow give {X,
// UsedByShow}. That order counts, since deleteAll() looks at the first reason.
std::vector<SimResult> CSimContentStore::withChosenRefusals(const std::string &id,
                                                            std::vector<SimResult> reasons) const
{
    const auto chosen = m_chosenRefusals.find(id);
    if (chosen != m_chosenRefusals.end())
        reasons.insert(reasons.begin(), chosen->second.begin(), chosen->second.end());
    return reasons;
}

std::vector<SimResult> CSimContentStore::cplDeleteErrors(const std::string &id, const CSimPlayer &player) const
{
    const CSimComposition *cpl = m_compositions.find(id);
    // For an id that is not held, UnknownId is the only reason; chosen refusals are not consulted.
    if (!cpl)
        return {SimResult::UnknownId};
    return withChosenRefusals(id, refusals(isPlayedByShow(id), selectedIds(player).count(id) != 0, cpl->state));
}

std::vector<SimResult> CSimContentStore::keyDeleteErrors(const std::string &id, const CSimPlayer &player) const
{
    const CSimKey *key = m_keys.find(id);
    if (!key)
        return {SimResult::UnknownId};
    // A key counts as selected when its composition is, so the lookup uses cplId and not the key's
    // own id. Use by a show that is not selected does not hold a key back.
    return withChosenRefusals(id, refusals(false, selectedIds(player).count(key->cplId) != 0, key->state));
}

std::vector<SimResult> CSimContentStore::showDeleteErrors(const std::string &id, const CSimPlayer &player) const
{
    const CSimShow *show = m_shows.find(id);
    if (!show)
        return {SimResult::UnknownId};
    return withChosenRefusals(id, refusals(false, selectedIds(player).count(id) != 0, show->state));
}

template <typename List, typename Errors>
SimResult CSimContentStore::deleteAll(List &list, const std::vector<std::string> &ids, Errors errorsOf)
{
    // All ids are checked before anything is erased. With ids {a, b}, a free and b in use, the
    // result is InUse and a stays. The first refused id decides the code; an empty list succeeds.
    for (const std::string &id : ids) {
        const std::vector<SimResult> errors = errorsOf(id);
        if (!errors.empty())
            return errors.front() == SimResult::UnknownId ? SimResult::UnknownId : SimResult::InUse;
    }
    const std::set<std::string> doomed(ids.begin(), ids.end());
    list.eraseIf([&doomed](const auto &item) { return doomed.count(IdOf::get(item)) != 0; });
    m_withdrawn.insert(m_withdrawn.end(), ids.begin(), ids.end());
    return SimResult::Success;
}

SimResult CSimContentStore::deleteCompositions(const std::vector<std::string> &ids, bool deleteKeys,
                                               const CSimPlayer &player)
{
    const SimResult result =
        deleteAll(m_compositions, ids, [&](const std::string &id) { return cplDeleteErrors(id, player); });
    // Keys go only after the compositions have gone, so a refused delete leaves both. They are
    // matched by cplId and do not pass through keyDeleteErrors().
    if (result == SimResult::Success && deleteKeys) {
        const std::set<std::string> cplIds(ids.begin(), ids.end());
        m_keys.eraseIf([&cplIds](const CSimKey &key) { return cplIds.count(key.cplId) != 0; });
    }
    return result;
}

SimResult CSimContentStore::deleteKeys(const std::vector<std::string> &ids, const CSimPlayer &player)
{
    return deleteAll(m_keys, ids, [&](const std::string &id) { return keyDeleteErrors(id, player); });
}

SimResult CSimContentStore::deleteKeysOf(const std::string &cplId, const CSimPlayer &player)
{
    // The ids are copied because deleting the keys ends the life of what keysOf() points to. A
    // composition without keys gives an empty list, and so Success.
    std::vector<std::string> ids;
    for (const CSimKey *key : keysOf(cplId))
        ids.push_back(key->id);
    return deleteKeys(ids, player);
}

SimResult CSimContentStore::deleteShows(const std::vector<std::string> &ids, const CSimPlayer &player)
{
    return deleteAll(m_shows, ids, [&](const std::string &id) { return showDeleteErrors(id, player); });
}

void CSimContentStore::publishTo(CSimPlayer &player)
{
    // An id deleted and added again since the last call is not taken from the player; the loops
    // below hand it over afresh.
    for (const std::string &id : m_withdrawn) {
        if (!m_compositions.contains(id) && !m_shows.contains(id))
            player.removePlayable(id);
    }
    m_withdrawn.clear();
    // Marks the item encrypted even if no key is held, leaving its key list empty. The flag is
    // only ever raised, so one encrypted composition makes a whole show encrypted.
    auto addKeys = [this](const CSimComposition &cpl, CSimPlayable &item) {
        if (!cpl.encrypted)
            return;
        item.encrypted = true;
        for (const CSimKey *key : keysOf(cpl.id))
            item.keys.push_back(toKeyWindow(*key));
    };
    for (const CSimComposition &cpl : m_compositions.items()) {
        CSimPlayable item;
        item.id = cpl.id;
        item.type = ns1__ItemType__CPL;
        item.title = cpl.title;
        item.clips.push_back({cpl.id, cpl.title, static_cast<std::int64_t>(cpl.durationInMilliseconds), editRate(cpl)});
        addKeys(cpl, item);
        player.addPlayable(item);
    }
    for (const CSimShow &show : m_shows.items()) {
        CSimPlayable item;
        item.id = show.id();
        item.type = ns1__ItemType__Show;
        item.title = show.summary.title;
        for (const CSimShowClip &clip : show.summary.clips) {
            // A held composition supplies duration and edit rate, overriding the clip's own
            // duration. Other clips keep theirs and get the rate "24 1".
            const CSimComposition *cpl = clip.type == "CPL" ? m_compositions.find(clip.id) : nullptr;
            const std::int64_t durationMs =
                static_cast<std::int64_t>(cpl ? cpl->durationInMilliseconds : clip.durationInMilliseconds);
            item.clips.push_back({clip.id, clip.title, durationMs, cpl ? editRate(*cpl) : std::string("24 1")});
            if (cpl)
                addKeys(*cpl, item);
        }
        player.addPlayable(item);
    }
}

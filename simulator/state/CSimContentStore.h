#pragma once

#include "CSimComposition.h"
#include "CSimCplCheck.h"
#include "CSimKey.h"
#include "CSimKeyedList.h"
#include "CSimResultCodes.h"
#include "CSimShow.h"
#include "CSimSpecialClip.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CSimPlayer;

// The server's content library: compositions, the keys that open them,
// shows (their ShowPlaylist text as received), special clips, and the
// composition check.
//
// Deletes are refused (InUse) while the item is used: a composition played
// by a show (UsedByShow), anything selected in the player or played by the
// selected show (SelectedInPlayer), anything being ingested (BeingIngested);
// GetDelete*Errors lists those reasons, after the reasons a test chose for
// the id (setDeleteRefusals). A list delete removes all or nothing.
// The player plays what the store holds: publishTo() hands it the items.
class CSimContentStore
{
public:
    struct IdOf
    {
        template <typename Item>
        static std::string get(const Item &item) { return item.id; }
        static std::string get(const CSimShow &show) { return show.id(); }
        static std::string get(const CSimSpecialClip &clip) { return clip.title; }
    };
    using Compositions = CSimKeyedList<CSimComposition, IdOf>;
    using Keys = CSimKeyedList<CSimKey, IdOf>;
    using Shows = CSimKeyedList<CSimShow, IdOf>;
    using SpecialClips = CSimKeyedList<CSimSpecialClip, IdOf>;

    // Adding an item whose id is held replaces it.
    void putComposition(const CSimComposition &composition) { m_compositions.put(composition); }
    void putKey(const CSimKey &key) { m_keys.put(key); }
    void putShow(const CSimShow &show) { m_shows.put(show); }
    void putSpecialClip(const CSimSpecialClip &clip) { m_specialClips.put(clip); }
    // AddKdm and AddShow: InvalidArgument for a document the simulator
    // cannot read (the reason in *error), else the item is stored, ingested
    // at nowSeconds.
    SimResult addKeyDocument(const std::string &document, std::int64_t nowSeconds, std::string *error = nullptr);
    SimResult addShowDocument(const std::string &document, std::int64_t nowSeconds, std::string *error = nullptr);

    const Compositions &compositions() const { return m_compositions; }
    const Keys &keys() const { return m_keys; }
    const Shows &shows() const { return m_shows; }
    const SpecialClips &specialClips() const { return m_specialClips; }
    std::vector<const CSimKey *> keysOf(const std::string &cplId) const;
    // The compositions a show plays that the store holds, in clip order.
    std::vector<const CSimComposition *> compositionsOf(const CSimShow &show) const;

    // Reasons of a refused delete chosen for one id (any codes of the result
    // table), reported before those of the item's state; an empty list
    // removes the choice. They refuse the delete like the others.
    void setDeleteRefusals(const std::string &id, std::vector<SimResult> reasons);

    // The reasons of a refused delete (empty: it may go); UnknownId in
    // *result for an id the store does not hold.
    std::vector<SimResult> cplDeleteErrors(const std::string &id, const CSimPlayer &player) const;
    std::vector<SimResult> keyDeleteErrors(const std::string &id, const CSimPlayer &player) const;
    std::vector<SimResult> showDeleteErrors(const std::string &id, const CSimPlayer &player) const;

    SimResult deleteCompositions(const std::vector<std::string> &ids, bool deleteKeys, const CSimPlayer &player);
    SimResult deleteKeys(const std::vector<std::string> &ids, const CSimPlayer &player);
    SimResult deleteKeysOf(const std::string &cplId, const CSimPlayer &player);
    SimResult deleteShows(const std::vector<std::string> &ids, const CSimPlayer &player);

    CSimCplCheck check;

    // Gives the player every composition and show as a playable item, with
    // the key windows of its encrypted compositions, and takes back what
    // was deleted.
    void publishTo(CSimPlayer &player);

private:
    // The ids the player's selection uses: the item and, for a show, its
    // compositions.
    std::set<std::string> selectedIds(const CSimPlayer &player) const;
    bool isPlayedByShow(const std::string &cplId) const;
    std::vector<SimResult> withChosenRefusals(const std::string &id, std::vector<SimResult> reasons) const;
    template <typename List, typename Errors>
    SimResult deleteAll(List &list, const std::vector<std::string> &ids, Errors errorsOf);

    Compositions m_compositions;
    Keys m_keys;
    Shows m_shows;
    SpecialClips m_specialClips;
    std::vector<std::string> m_withdrawn; // deleted since the last publishTo
    std::map<std::string, std::vector<SimResult>> m_chosenRefusals;
};

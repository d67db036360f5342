/*
 * Keeps the clips of one show in a map from row to owned pointer, with the cues filed inside the
 * clips. Adding and storing a clip both end in fileNewClip, which makes room at the row, and
 * removeClip closes the gap again. Per-row calls look the clip up with clipAt and give up when it
 * finds none. Edits do not refresh the clips' time-line values, so getClipTimeLineList has to run
 * again after rows or durations change; it also hands out the row that the last such edit left in
 * m_rowAddedAtIndex.
 */
#include "CShowDetailedInformation.h"

#include <QList>

#include <utility>

// Moves behave as copies do (a new show starts with rowAddedAtIndex -1 and no
// document, an assigned one keeps its own), only without copying the clips.

CShowDetailedInformation::CShowDetailedInformation(const CShowDetailedInformation &other)
    : IJsonizable(other)
{
    copyContentFrom(other);
}

// The members start at their defaults and the move assignment then takes over the content, so the
// list of moved fields exists only once.
CShowDetailedInformation::CShowDetailedInformation(CShowDetailedInformation &&other) noexcept
    : IJsonizable(other)
{
    *this = std::move(other);
}

CShowDetailedInformation &CShowDetailedInformation::operator=(const CShowDetailedInformation &other)
{
    copyContentFrom(other);
    return *this;
}

CShowDetailedInformation &CShowDetailedInformation::operator=(CShowDetailedInformation &&other) noexcept
{
    m_id = std::move(other.m_id);
    m_contentTitleText = std::move(other.m_contentTitleText);
    m_annotationText = std::move(other.m_annotationText);
    m_issuer = std::move(other.m_issuer);
    m_issueDate = std::move(other.m_issueDate);
    m_creator = std::move(other.m_creator);
    m_clips = std::move(other.m_clips);
    return *this;
}

// Copies the same seven fields that the move assignment moves. A field added to the class must be
// added in both places, or it is lost on one of the two ways.
void CShowDetailedInformation::copyContentFrom(const CShowDetailedInformation &other)
{
    m_id = other.m_id;
    m_contentTitleText = other.m_contentTitleText;
    m_annotationText = other.m_annotationText;
    m_issuer = other.m_issuer;
    m_issueDate = other.m_issueDate;
    m_creator = other.m_creator;
    m_clips = other.m_clips;
}

// The copies made here are new objects: they are filed without searching the
// show for them, which would make filling a long show quadratic.
void CShowDetailedInformation::addClipItem(unsigned int row, const CClipItem &clip)
{
    fileNewClip(row, new CClipItem(clip));
}

// Builds the clip setter by setter, because the copy constructor would bring the cues along. A new
// clip field has to be added here too, or it silently keeps its default in the stored clip.
void CShowDetailedInformation::addClipItemWithoutCues(unsigned int row, const CClipItem &clip)
{
    auto *copy = new CClipItem;
    copy->setId(clip.getId());
    copy->setTitle(clip.getTitle());
    copy->setDurationInMilliSeconds(clip.getDurationInMilliSeconds());
    copy->setClipType(clip.getClipType());
    copy->setKind(clip.getKind());
    copy->setValidity(clip.getValidity());
    copy->setStereoscopicOutputMode(clip.getStereoscopicOutputMode());
    copy->setDynamicInsertionLevel(clip.getDynamicInsertionLevel());
    copy->setEntryPointFrameIndex(clip.getEntryPointFrameIndex());
    copy->setDurationInFrames(clip.getDurationInFrames());
    copy->setPartNumber(clip.getPartNumber());
    copy->setInputType(clip.getInputType());
    copy->setProjectorMacro(clip.getProjectorMacro());
    copy->setNetworkInterface(clip.getNetworkInterface());
    copy->setSourceIpAddress(clip.getSourceIpAddress());
    copy->setSourcePort(clip.getSourcePort());
    copy->setAudioPID(clip.getAudioPID());
    copy->setVideoPID(clip.getVideoPID());
    copy->setTextPID(clip.getTextPID());
    copy->setAudioDelayInMilliseconds(clip.getAudioDelayInMilliseconds());
    fileNewClip(row, copy);
}

void CShowDetailedInformation::storeClipItem(unsigned int row, CClipItem *clip)
{
    if (!clip)
        return;
    // A clip filed at two rows would have two owners and be deleted twice. Where asserts are
    // compiled out, the call just returns and the clip stays at its present row.
    if (m_clips.holds(clip)) {
        Q_ASSERT_X(false, "CShowDetailedInformation::storeClipItem", "clip is already in the show");
        return;
    }
    fileNewClip(row, clip);
}

// Inserting at row 1 of rows 0, 1, 2 moves 2 to 3, then 1 to 2, and files the new clip at 1. Going
// from the highest row down means that no move lands on a clip still waiting to be moved. A free
// row is filled without moving anything.
void CShowDetailedInformation::fileNewClip(unsigned int row, CClipItem *clip)
{
    ClipMap &clips = m_clips.items();
    if (clips.contains(row)) {
        // Every clip from the row on moves up one row, highest first.
        const QList<unsigned int> rows = clips.keys();
        for (auto r = rows.crbegin(); r != rows.crend() && *r >= row; ++r)
            clips.insert(*r + 1, clips.take(*r));
    }
    m_clips.insertNew(row, clip);
    m_rowAddedAtIndex = int(row);
}

// Removing row 1 of rows 0, 1, 2 deletes its clip, puts the clip of row 2 at row 1 and drops row
// 2. The row is recorded even when it holds no clip.
void CShowDetailedInformation::removeClip(unsigned int row)
{
    m_rowAddedAtIndex = int(row);
    ClipMap &clips = m_clips.items();
    if (!clips.contains(row))
        return;
    // The map holds plain pointers, so overwriting or removing an entry frees nothing: the clip
    // must be deleted here, before its pointer is replaced.
    delete clips.value(row);
    // Each later clip moves into the row of the clip before it; the highest
    // row, now a duplicate, is dropped.
    const QList<unsigned int> rows = clips.keys();
    for (qsizetype i = rows.indexOf(row); i + 1 < rows.size(); ++i)
        clips.insert(rows.at(i), clips.value(rows.at(i + 1)));
    // Drops only the pointer: its clip now belongs to the row before. When the last row itself was
    // removed, the loop did not run and this takes out the pointer to the deleted clip.
    clips.remove(rows.last());
}

// On false the caller's clip is left as it was.
bool CShowDetailedInformation::getClipItemByIndex(unsigned int row, CClipItem &clip) const
{
    const CClipItem *found = clipAt(row);
    if (!found)
        return false;
    clip = *found;
    return true;
}

// A result of 0 can mean an empty row or a clip of length 0; getClipItemByIndex tells them apart.
quint32 CShowDetailedInformation::getParentDurationInMilliSeconds(unsigned int row) const
{
    const CClipItem *clip = clipAt(row);
    return clip ? clip->getDurationInMilliSeconds() : 0;
}

bool CShowDetailedInformation::setClipItemDuration(unsigned int row, quint32 duration)
{
    // Recorded before the lookup, so it changes even when the call returns false. The kind, title
    // and output mode setters leave it alone.
    m_rowAddedAtIndex = int(row);
    CClipItem *clip = clipAt(row);
    if (!clip)
        return false;
    clip->setDurationInMilliSeconds(duration);
    return true;
}

bool CShowDetailedInformation::setClipItemKind(unsigned int row, const QString &kind)
{
    CClipItem *clip = clipAt(row);
    if (clip)
        clip->setKind(kind);
    return clip;
}

bool CShowDetailedInformation::renameSpecialClip(unsigned int row, const QString &title)
{
    CClipItem *clip = clipAt(row);
    if (clip)
        clip->setTitle(title);
    return clip;
}

bool CShowDetailedInformation::setClipStereoscopicOutputMode(unsigned int row, const QString &mode)
{
    CClipItem *clip = clipAt(row);
    if (clip)
        clip->setStereoscopicOutputMode(mode);
    return clip;
}

// A show without any clip gives -1.
int CShowDetailedInformation::getClipCount() const
{
    // The editor's blank clip at row 0 is not counted.
    return int(m_clips.items().size()) - 1;
}

int CShowDetailedInformation::getPlaceholderCount() const
{
    int count = 0;
    for (const CClipItem *clip : m_clips.items()) {
        if (clip->getClipType() == ClipType::PlaceholderClip)
            ++count;
    }
    return count;
}

// Durations of 1000, 2000 and 500 ms give the starts 0, 1000 and 3000. The sum is kept in 32
// unsigned bits, enough for about 49 days.
void CShowDetailedInformation::getClipTimeLineList(int &rowAddedAtIndex)
{
    rowAddedAtIndex = m_rowAddedAtIndex;
    quint32 start = 0;
    for (CClipItem *clip : m_clips.items()) {
        clip->setTimeLineValue(start);
        start += clip->getDurationInMilliSeconds();
    }
}

// Can exceed the end of the time line, which leaves the cues' durations out.
quint32 CShowDetailedInformation::calculateShowDuration() const
{
    quint32 duration = 0;
    for (const CClipItem *clip : m_clips.items())
        duration += clip->getDurationInMilliSeconds() + quint32(clip->getCueDuration());
    return duration;
}

// With clips of 1000 and 2000 ms, the second having cues at 500 and 1500, position 2000 gives row
// 1, column 1: the cues lie at 1500 and 2500 on the time line, and only the first is before the
// position. The search stops at the clip found, so later clips keep the time-line values they had.
void CShowDetailedInformation::getRowColumnAtDuration(int &row, int &column, quint32 positionInMilliseconds)
{
    row = 0;
    column = 0;
    quint32 start = 0;
    for (CClipItem *clip : m_clips.items()) {
        clip->setTimeLineValue(start);
        for (auto it = clip->getCues()->cbegin(); it != clip->getCues()->cend(); ++it) {
            if (start + it.key() < positionInMilliseconds)
                ++column;
        }
        start += clip->getDurationInMilliSeconds();
        if (start >= positionInMilliseconds)
            return;
        ++row;
        column = 0;
    }
}

// Asks every clip, since a cue handed in for one row may already belong to the clip of another.
bool CShowDetailedInformation::holdsCue(const CCueItem *cue) const
{
    for (const CClipItem *clip : m_clips.items()) {
        if (clip->ownsCue(cue))
            return true;
    }
    return false;
}

int CShowDetailedInformation::addCueItem(unsigned int row, const CCueItem &cue)
{
    // Tested before the copy is made, so there is nothing to free on this way out.
    if (!clipAt(row))
        return -1;
    auto *copy = new CCueItem;
    copy->setId(cue.getId());
    copy->setTitle(cue.getTitle());
    copy->setOffsetInMilliSeconds(cue.getOffsetInMilliSeconds());
    copy->setIconTag(cue.getIconTag());
    copy->setExpectedShowDurationInMilliseconds(cue.getExpectedShowDurationInMilliseconds());
    return clipAt(row)->addCCueItem(copy);
}

int CShowDetailedInformation::storeCueItem(unsigned int row, CCueItem *cue)
{
    if (!cue)
        return -1;
    // Must come before the row lookup: with an empty row the cue is deleted below, and a cue still
    // held by another clip would then be destroyed under its owner.
    if (holdsCue(cue)) {
        Q_ASSERT_X(false, "CShowDetailedInformation::storeCueItem", "cue is already in the show");
        return -1;
    }
    CClipItem *clip = clipAt(row);
    if (!clip) {
        delete cue;
        return -1;
    }
    return clip->addCCueItem(cue);
}

void CShowDetailedInformation::removeCue(unsigned int row, int index)
{
    if (CClipItem *clip = clipAt(row))
        clip->removeCueItem(index);
}

int CShowDetailedInformation::getCueCountForClip(unsigned int row) const
{
    const CClipItem *clip = clipAt(row);
    return clip ? clip->getCueCount() : 0;
}

bool CShowDetailedInformation::getCueItemByIndex(unsigned int row, int index, CCueItem &cue) const
{
    const CClipItem *clip = clipAt(row);
    return clip && clip->getCueItemByIndex(index, cue);
}

// The result does not tell whether the index named a cue.
bool CShowDetailedInformation::setCueOffsetInMilliSeconds(unsigned int row, int index, quint32 offset)
{
    CClipItem *clip = clipAt(row);
    if (!clip)
        return false;
    clip->setCueOffsetInMilliSeconds(index, offset);
    return true;
}

QMap<QString, QVariant> CShowDetailedInformation::toJsonVariantMap()
{
    // The list carries no row numbers, only the order, so clips at rows 0 and 2 are read back at
    // rows 0 and 1.
    QList<QVariant> clips;
    for (CClipItem *clip : m_clips.items())
        clips.append(clip->toJsonVariantMap());

    return {
        {"id", m_id},
        {"contentTitleText", m_contentTitleText},
        {"annotationText", m_annotationText},
        {"issuer", m_issuer},
        {"issueDate", m_issueDate},
        {"creator", m_creator},
        {"clipItems", clips},
        {"rowAddedAtIndex", m_rowAddedAtIndex},
    };
}

// Clips already held are not cleared but pushed behind the ones read: reading two clips into a
// show with one at row 0 leaves that one at row 2. Start from an empty show to get an exact copy.
void CShowDetailedInformation::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    m_id = map.value("id").toString();
    m_contentTitleText = map.value("contentTitleText").toString();
    m_annotationText = map.value("annotationText").toString();
    m_issuer = map.value("issuer").toString();
    m_issueDate = map.value("issueDate").toString();
    m_creator = map.value("creator").toString();

    const QList<QVariant> clips = map.value("clipItems").toList();
    for (qsizetype i = 0; i < clips.size(); ++i) {
        const QMap<QString, QVariant> clipMap = clips.at(i).toMap();
        CClipItem clip;
        clip.fromJsonVariantMap(clipMap);
        const auto row = static_cast<unsigned int>(i);
        addClipItem(row, clip);
        // Filed from the last to the first, so that cues sharing an offset
        // (each filed before the ones already there) keep their order.
        const QList<QVariant> cues = clipMap.value("cueItems").toList();
        for (auto cueMap = cues.crbegin(); cueMap != cues.crend(); ++cueMap) {
            CCueItem cue;
            cue.fromJsonVariantMap(cueMap->toMap());
            addCueItem(row, cue);
        }
    }
    // Set last, because each addClipItem above overwrites it. A map without this key gives 0, not
    // the initial -1.
    m_rowAddedAtIndex = map.value("rowAddedAtIndex").toInt();
}

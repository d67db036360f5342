/*
 * Turns parsed JSON into content records and puts them into the store. The entry point walks the
 * lists one after the other and hands each entry to the reader for its kind, which fills a local
 * record, checks it and only then stores it. Field readers collect their errors in a
 * CSimJsonFields object, so ok() has to be asked after the last field and before the store is
 * touched. The first error ends the whole read, but entries stored before it stay in the store.
 */
#include "CSimContentSeedReader.h"

#include "CSimContentStore.h"
#include "CSimJsonFields.h"
#include "CSimShowPlaylistReader.h"
#include "soapH.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

bool readRatings(CSimJsonFields &fields, std::optional<std::vector<CSimRating>> &ratings, QString *error)
{
    const QJsonValue value = fields.take("ratings");
    // Without the key the optional stays unset, which keeps "no ratings given" apart from an empty
    // list.
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return fields.fail("\"ratings\" of a composition must be a list");
    std::vector<CSimRating> list;
    for (const QJsonValue &item : value.toArray()) {
        CSimRating rating;
        // toObject() gives an empty object for any other JSON type, so the reader can be built
        // first; the isObject() test below picks the message.
        CSimJsonFields ratingFields(item.toObject(), "a rating", error);
        ratingFields.text("agency", rating.agency);
        ratingFields.text("label", rating.label);
        if (!item.isObject() || !ratingFields.ok())
            return fields.fail(item.isObject() ? *error : QStringLiteral("a rating must be an object"));
        list.push_back(rating);
    }
    // Assigned only once the whole list has been read, so a bad entry leaves the caller's optional
    // as it was.
    ratings = list;
    return true;
}

bool readComposition(const QJsonObject &object, CSimContentStore &store, QString *error)
{
    CSimComposition c;
    CSimJsonFields f(object, "a composition", error);
    // Each row pairs a seed key with the address of the member it fills, so a new text field needs
    // just a row here. The loops are split by target type: strings, 64-bit numbers and unsigned
    // ints each need their own pointer type.
    for (const auto &[key, target] :
         std::initializer_list<std::pair<const char *, std::string *>>{
             {"id", &c.id}, {"title", &c.title}, {"annotationText", &c.annotationText},
             {"contentKind", &c.contentKind}, {"issuer", &c.issuer}, {"creator", &c.creator},
             {"contentVersionId", &c.contentVersionId}, {"contentVersionLabelText", &c.contentVersionLabelText},
             {"nameSpace", &c.nameSpace}, {"remoteStorage", &c.remoteStorage},
             {"screenAspectRatio", &c.screenAspectRatio}, {"soundLanguage", &c.soundLanguage},
             {"soundConfiguration", &c.soundConfiguration}, {"subtitleLanguage", &c.subtitleLanguage},
             {"captionLanguage", &c.captionLanguage}, {"immersiveSoundInfo", &c.immersiveSoundInfo}})
        f.text(key, *target);
    for (const auto &[key, target] : std::initializer_list<std::pair<const char *, std::uint64_t *>>{
             {"durationInFrames", &c.durationInFrames}, {"durationInMilliseconds", &c.durationInMilliseconds},
             {"totalSizeInBytes", &c.totalSizeInBytes}, {"ingestRemainingSizeInBytes", &c.ingestRemainingSizeInBytes},
             {"checkRemainingSizeInBytes", &c.checkRemainingSizeInBytes}})
        f.number(key, *target);
    for (const auto &[key, target] : std::initializer_list<std::pair<const char *, unsigned int *>>{
             {"editRateNumerator", &c.editRateNumerator}, {"editRateDenominator", &c.editRateDenominator},
             {"pictureWidth", &c.pictureWidth}, {"pictureHeight", &c.pictureHeight},
             {"soundChannelCount", &c.soundChannelCount}, {"soundSamplingFrequency", &c.soundSamplingFrequency},
             {"error", &c.error}})
        f.number(key, *target);
    f.flag("encrypted", c.encrypted);
    f.flag("hasImmersiveSoundTrack", c.hasImmersiveSoundTrack);
    f.flag("isImmersiveSoundTrackEncrypted", c.isImmersiveSoundTrackEncrypted);
    f.time("issueDate", c.issueDate);
    f.time("ingestDate", c.ingestDate);
    // The string-to-enum functions generated by gSOAP do the parsing, so the accepted names come
    // from the service definition and not from a list kept here.
    f.enumeration("state", c.state, &soap_s2ns1__ContentState);
    f.enumeration("integrity", c.integrity, &soap_s2ns1__IntegrityState);
    f.enumeration("immersiveSoundIntegrity", c.immersiveSoundIntegrity, &soap_s2ns1__IntegrityState);
    f.enumeration("pictureEncoding", c.pictureEncoding, &soap_s2ns1__MainPictureEncodingType);
    f.texts("closedSubtitleLanguages", c.closedSubtitleLanguages);
    f.texts("closedCaptionLanguages", c.closedCaptionLanguages);
    // The reads above drop their results; this is where their errors take effect. Another field
    // has to be read before this line.
    if (!readRatings(f, c.ratings, error) || !f.ok())
        return false;
    // The id is what the store files a composition under, and what keys and show clips refer to.
    if (c.id.empty())
        return f.fail("a composition has no id");
    // An id that occurs twice in the seed is no error: the later entry replaces the earlier one.
    store.putComposition(c);
    return true;
}

bool readKey(const QJsonObject &object, CSimContentStore &store, QString *error)
{
    CSimKey k;
    CSimJsonFields f(object, "a key", error);
    for (const auto &[key, target] : std::initializer_list<std::pair<const char *, std::string *>>{
             {"id", &k.id}, {"title", &k.title}, {"annotationText", &k.annotationText}, {"cplId", &k.cplId},
             {"nameSpace", &k.nameSpace}, {"matchingCertificateKind", &k.matchingCertificateKind}})
        f.text(key, *target);
    // These go through time() and not number(), so that the seed can use forms such as "now-1d" as
    // well.
    for (const auto &[key, target] : std::initializer_list<std::pair<const char *, std::int64_t *>>{
             {"notValidBefore", &k.notValidBefore}, {"notValidAfter", &k.notValidAfter},
             {"issueDate", &k.issueDate}, {"ingestDate", &k.ingestDate}})
        f.time(key, *target);
    for (const auto &[key, target] : std::initializer_list<std::pair<const char *, unsigned int *>>{
             {"error", &k.error}, {"maximumPlaybackCount", &k.maximumPlaybackCount},
             {"remainingPlaybackCount", &k.remainingPlaybackCount},
             {"freePlayStartingFrameIndex", &k.freePlayStartingFrameIndex}})
        f.number(key, *target);
    f.number("totalSizeInBytes", k.totalSizeInBytes);
    f.number("ingestRemainingSizeInBytes", k.ingestRemainingSizeInBytes);
    f.number("freePlayStartingPositionInMilliseconds", k.freePlayStartingPositionInMilliseconds);
    f.enumeration("state", k.state, &soap_s2ns1__ContentState);
    if (!f.ok())
        return false;
    // The cplId is the only link from a key to its composition. It is not looked up here, so a key
    // may name a composition the store does not hold.
    if (k.id.empty() || k.cplId.empty())
        return f.fail("a key needs an id and a cplId");
    store.putKey(k);
    return true;
}

bool readShow(const QJsonObject &object, CSimContentStore &store, QString *error)
{
    CSimShow show;
    // Set before the fields are read, so that dates in the seed override them. The ingest date is
    // copied at this point: an issueDate in the seed does not carry over to it.
    show.issueDate = QDateTime::currentSecsSinceEpoch();
    show.ingestDate = show.issueDate;
    CSimJsonFields f(object, "a show", error);
    f.text("playlist", show.playlist);
    f.enumeration("state", show.state, &soap_s2ns1__ContentState);
    f.time("issueDate", show.issueDate);
    f.time("ingestDate", show.ingestDate);
    f.number("error", show.error);
    if (!f.ok())
        return false;
    std::string reason;
    // Needs the playlist text, so it runs after the fields have been read and found good. The
    // parser's reason is wrapped into the message for the seed's author.
    if (!CSimShowPlaylistReader::read(show.playlist, show.summary, &reason))
        return f.fail(QStringLiteral("a show's playlist cannot be read: %1").arg(QString::fromStdString(reason)));
    // A show entry has no id key of its own; the id can only be asked for once the playlist has
    // been parsed.
    if (show.id().empty())
        return f.fail("a show's playlist has no Id");
    store.putShow(show);
    return true;
}

bool readSpecialClip(const QJsonObject &object, CSimContentStore &store, QString *error)
{
    CSimSpecialClip clip;
    CSimJsonFields f(object, "a special clip", error);
    f.text("title", clip.title);
    f.enumeration("type", clip.type, &soap_s2ns1__SpecialClipType);
    f.text("contentKind", clip.contentKind);
    f.number("durationInMilliseconds", clip.durationInMilliseconds);
    f.text("stereoscopicOutputMode", clip.stereoscopicOutputMode);
    if (!f.ok())
        return false;
    // Special clips have no id: the store files them under their title, so a second clip of the
    // same title replaces the first.
    if (clip.title.empty())
        return f.fail("a special clip has no title");
    store.putSpecialClip(clip);
    return true;
}

using EntryReader = bool (*)(const QJsonObject &, CSimContentStore &, QString *);

// Entries are stored as they are read. If the third of five is bad, the first two are already in
// the store when this returns false. A missing list counts as read.
bool readList(CSimJsonFields &fields, const char *key, EntryReader readEntry, CSimContentStore &store, QString *error)
{
    const QJsonValue value = fields.take(key);
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return fields.fail(QStringLiteral("\"%1\" of the content must be a list").arg(QLatin1String(key)));
    for (const QJsonValue &entry : value.toArray()) {
        if (!entry.isObject())
            return fields.fail(QStringLiteral("every entry of \"%1\" must be an object").arg(QLatin1String(key)));
        // The entry's reader has already reported the reason, so it is passed up unchanged.
        if (!readEntry(entry.toObject(), store, error))
            return false;
    }
    return true;
}

} // namespace

bool CSimContentSeedReader::read(const QJsonValue &content, CSimContentStore &store, QString *error)
{
    if (!content.isObject()) {
        if (error)
            *error = QStringLiteral("content must be an object");
        return false;
    }
    CSimJsonFields fields(content.toObject(), "the content", error);
    // The || chain stops at the first list that fails, which keeps that list's reason in *error.
    // No reader looks up items of another list, so the order does not matter for links between
    // them.
    if (!readList(fields, "compositions", &readComposition, store, error)
        || !readList(fields, "keys", &readKey, store, error) || !readList(fields, "shows", &readShow, store, error)
        || !readList(fields, "specialClips", &readSpecialClip, store, error))
        return false;
    std::optional<std::vector<std::string>> options;
    fields.texts("cplCheckOptions", options);
    if (!fields.ok())
        return false;
    // A given list replaces the default options as a whole; without one the store keeps those it
    // has.
    if (options)
        store.check.supportedOptions = *options;
    return true;
}

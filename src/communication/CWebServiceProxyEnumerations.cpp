// Enumeration maps between the service's messages and the domain records.
// Where the domain counts from 1 (content, integrity, picture encoding), its
// 0 stands for a value the server did not name.

#include "CLogger.h"
#include "CWebServiceProxy.h"

namespace {

// A message value inside [first, last] keeps its number in the domain
// enumeration, shifted by `shift`; any other value gives the fallback.
template <typename Domain, typename Message>
Domain mapRange(Message value, Message first, Message last, Domain fallback, int shift = 0)
{
    // Compared as int because the two enumerations are unrelated types. With first 0, last 3 and
    // shift 1, the value 2 gives 3 and 7 gives the fallback.
    const int number = static_cast<int>(value);
    if (number < static_cast<int>(first) || number > static_cast<int>(last))
        return fallback;
    // The cast does not check that Domain has such a member, so both enumerations must keep the
    // same order across the range whenever one of them gains a value.
    return static_cast<Domain>(number + shift);
}

} // namespace

// The shift of 1 moves Idle off the domain's unknown value; a number past Deleted gives
// ContentStateUnknown.
ContentState CWebServiceProxy::interpretContentState(ns1__ContentState state)
{
    return mapRange(state, ns1__ContentState__Idle, ns1__ContentState__Deleted, ContentState::ContentStateUnknown, 1);
}

IntegrityState CWebServiceProxy::interpretInregrityState(ns1__IntegrityState state)
{
    return mapRange(state, ns1__IntegrityState__NotChecked, ns1__IntegrityState__Incomplete,
                    IntegrityState::IntegrityStateUnknown, 1);
}

// The server's own Unknown lies inside the range and is shifted like the rest, so it stays
// distinct from PictureEncodingNone, the result for a number outside it.
PictureEncodingType CWebServiceProxy::interpretPictureEncodingType(ns1__MainPictureEncodingType type)
{
    return mapRange(type, ns1__MainPictureEncodingType__Unknown, ns1__MainPictureEncodingType__Jpeg2000_USCOREStereoscopic,
                    PictureEncodingType::PictureEncodingNone, 1);
}

// There is no shift here, so message and domain must use equal numbers from Manual to
// ManualRepeat.
PlayerMode CWebServiceProxy::interpretPlayerMode(ns1__PlayerMode mode)
{
    return mapRange(mode, ns1__PlayerMode__Manual, ns1__PlayerMode__ManualRepeat, PlayerMode::Manual);
}

// The newer form reaches up to Slave, so a slave mode survives in this direction and in
// reinterpretPlayerMode2.
PlayerMode CWebServiceProxy::interpretPlayerMode2(ns1__PlayerMode2 mode)
{
    return mapRange(mode, ns1__PlayerMode2__Manual, ns1__PlayerMode2__Slave, PlayerMode::Manual);
}

ns1__PlayerMode CWebServiceProxy::reinterpretPlayerMode(PlayerMode mode)
{
    // The older form has no slave mode: it becomes manual.
    return mapRange(mode, PlayerMode::Manual, PlayerMode::ManualRepeat, ns1__PlayerMode__Manual);
}

ns1__PlayerMode2 CWebServiceProxy::reinterpretPlayerMode2(PlayerMode mode)
{
    return mapRange(mode, PlayerMode::Manual, PlayerMode::Slave, ns1__PlayerMode2__Manual);
}

// A number outside the range reads as Valid, so callers cannot tell it from a reported Valid.
MainState CWebServiceProxy::interpretMainState(ns1__MainState state)
{
    return mapRange(state, ns1__MainState__Valid, ns1__MainState__UpdateInProgress, MainState::Valid);
}

PlayerState CWebServiceProxy::interpretPlayerState(ns1__PlayerState state)
{
    return mapRange(state, ns1__PlayerState__Cleared, ns1__PlayerState__PreparingToClear, PlayerState::Cleared);
}

// Together with reinterpretItemType this covers the same range both ways, so types from Unknown to
// KDM survive a round trip.
ItemType CWebServiceProxy::interpretItemType(ns1__ItemType type)
{
    return mapRange(type, ns1__ItemType__Unknown, ns1__ItemType__KDM, ItemType::Unknown);
}

ns1__ItemType CWebServiceProxy::reinterpretItemType(ItemType type)
{
    return mapRange(type, ItemType::Unknown, ItemType::KDM, ns1__ItemType__Unknown);
}

// The administrator is handled before the range, which ends at ShowManager and keeps numbers
// unchanged; the range alone could not turn 4 into 5. Other numbers outside it give None.
UserRoles CWebServiceProxy::interpretUserRoles(ns1__UserRole role)
{
    // The server's Administrator (4) is the domain's 5: the domain's 4
    // (SuperUser) is never produced.
    if (role == ns1__UserRole__Administrator)
        return UserRoles::Administrator;
    return mapRange(role, ns1__UserRole__Anonymous, ns1__UserRole__ShowManager, UserRoles::None);
}

IngestJobState CWebServiceProxy::interpretIngestJobState(ns1__IngestJobState state)
{
    return mapRange(state, ns1__IngestJobState__Pending, ns1__IngestJobState__Blocked, IngestJobState::None);
}

ParsingState CWebServiceProxy::interpretParsingState(ns1__ParsingState state)
{
    return mapRange(state, ns1__ParsingState__Idle, ns1__ParsingState__Interrupted, ParsingState::Idle);
}

// Matched by name, not by number, so the two enumerations need not be numbered alike. Any other
// type gives NoClipType.
ClipType CWebServiceProxy::interpretClipType(ns1__SpecialClipType type)
{
    switch (type) {
    case ns1__SpecialClipType__Black:
        return ClipType::BlackClip;
    case ns1__SpecialClipType__Placeholder:
        return ClipType::PlaceholderClip;
    default:
        return ClipType::NoClipType;
    }
}

// The first test only logs; mapRange then repeats it and supplies Disabled. Both use the same
// limits, so a new state at either end has to be entered in both places.
FileSystemState CWebServiceProxy::interpretFileSystemState(ns1__FileSystemState state)
{
    const int number = static_cast<int>(state);
    if (number < ns1__FileSystemState__Disabled || number > ns1__FileSystemState__DatabaseUpdateRunning)
        CLogger::Debug(QStringLiteral(
            "Invalid case in CWebServiceProxy::interpretFileSystemState(ns1__FileSystemState state)"));
    return mapRange(state, ns1__FileSystemState__Disabled, ns1__FileSystemState__DatabaseUpdateRunning,
                    FileSystemState::Disabled);
}

// A number outside the range is treated as NotConnected, the same value as a projector reported as
// not connected.
ProjectorState CWebServiceProxy::interpretProjectorState(ns1__ProjectorState state)
{
    return mapRange(state, ns1__ProjectorState__NotConnected, ns1__ProjectorState__MaintenanceRequired,
                    ProjectorState::NotConnected);
}

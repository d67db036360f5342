#pragma once

// Enumerations shared by the domain records. Every enumeration keeps its
// enumerators in its own scope; the numbers are the values that are stored,
// compared and written into variant maps.

// Playability verdict of a composition, key, show or clip.
enum class ItemValidity : int {
    Invalid = 0,
    Valid = 1,
    NearExpiration = 2,
    AssetMissing = 3,
    KeyMissing = 4,
    NotEncrypted = 5,
    KeyNotMatching = 6,
    ValidInFuture = 7,
    Corrupted = 8,
    ImmersiveInvalid = 9,
    ImmersiveValidInFuture = 10,
    ImmersiveAssetMissing = 11,
    ImmersiveKeyMissing = 12,
    ImmersiveNearExpiration = 13,
    ImmersiveCorrupted = 14,
    ImmersiveKeyNotMatching = 15,
    ImmersiveNotEncrypted = 16
};

// The certificate a key time window was issued for.
enum class KDMCertType : int {
    MediaServer = 1,
    ImmersiveSoundRenderer = 2
};

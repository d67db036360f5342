#pragma once

// Why a content list (shows, compositions, keys) is read from the server.
enum class ListRead {
    // To show the list: a read still unanswered answers it as well.
    ToShow,
    // The list may have changed since a read still unanswered went out (the
    // main status told of a change, the operator asked for the list anew): a
    // read is owed behind that one when it went out before the main status
    // told of the list's latest change.
    AfterChange,
};

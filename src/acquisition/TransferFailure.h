#pragma once

// Why a transfer failed, for the connection log and the failure box.
enum class TransferFailure {
    None,
    Other,              // anything not named below
    BadAddress,         // no http or https address
    Unreachable,        // no connection: refused, no such host, no network
    CutOff,             // the connection ended before the whole answer
    Unreadable,         // an answer that could not be read (encoding, protocol)
    TimedOut,           // a wait saw no progress within its time-out
    Deadline,           // the whole transfer took longer than its deadline
    Stopped,            // the user stopped it, or the program is ending
    RedirectElsewhere,  // a redirect to another site
    TooManyRedirects,
    NoPageAfterRedirect, // a redirect that led to no answer
    TooLarge,           // a body beyond the size limit
};

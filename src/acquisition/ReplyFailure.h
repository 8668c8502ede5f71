#pragma once

#include "acquisition/TransferFailure.h"

#include <QNetworkReply>

// What a network error of a reply means to the user.
namespace ReplyFailure {

// The error stands for an HTTP status: the answer came, and its body is the
// result like any other.
bool isStatusError(QNetworkReply::NetworkError error);
TransferFailure of(QNetworkReply::NetworkError error);

} // namespace ReplyFailure

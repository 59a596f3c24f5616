#pragma once

#include <QString>

class IVPlumeAccount;

// The host's account object; null while its service is absent. The functions below then answer as if nobody
// were logged in.
IVPlumeAccount *hostAccount();

bool isLoggedIn();
QString getUserId();
QString getLoginCookie();
// The user's layer ids as usage events report them.
QString userLayerId();

// Show the host's login and return at once. They differ in where the reported application name comes from.
void requestLogin();
void requestLoginFromGallery();

// The login advertisement rests for a week after it was closed and for a day after it was clicked.
bool shouldShowLoginAd();
void recordLoginAdAction(bool closed);

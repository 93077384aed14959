#pragma once

#include "AccountTestSupport.h"
#include "WaitForTask.h"

#include "QuorvelKit/Accounts/AccountRegistry.h"

#include <QDateTime>

#include <memory>

namespace AppTest {

//! Stores signed-in accounts ("a" in workspace "t-1", and "b" in "t-2" when asked), the first one
//! active, with tokens that stay valid for a year.
template<typename Vault>
std::shared_ptr<Vault> withOneAccount(std::shared_ptr<Vault> vault, bool andAnother = false)
{
    using namespace Qt::Literals::StringLiterals;
    QList<Quorvel::AgentAccount> accounts{AccountTest::account(u"a"_s, u"t-1"_s)};
    if (andAnother)
        accounts.append(AccountTest::account(u"b"_s, u"t-2"_s));
    Kestrio::Testing::waitForTask(vault->saveRegistry(Quorvel::AccountRegistry(accounts, accounts.first().id)));
    for (const Quorvel::AgentAccount &account : std::as_const(accounts))
        Kestrio::Testing::waitForTask(vault->tokenStore(account.id)
                                          ->save({.accessToken = u"access-"_s + account.id,
                                                  .refreshToken = u"refresh-"_s + account.id,
                                                  .accessTokenExpiresAt = QDateTime::currentDateTimeUtc().addYears(1),
                                                  .refreshEndpoint = std::nullopt}));
    return vault;
}

} // namespace AppTest

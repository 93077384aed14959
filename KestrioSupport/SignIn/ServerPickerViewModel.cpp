/*
 * Derives the domain menu on each read from the flow's server and the library, keeping no
 * selection of its own. select() writes to the flow, whose serverChanged() comes back as
 * itemsChanged(), the one signal behind all the properties. Library and language changes arrive
 * the same way.
 */
#include "SignIn/ServerPickerViewModel.h"

#include "Controls/LanguageChange.h"
#include "Session/ServerLibrary.h"
#include "SignIn/LoginWorkspaceFlow.h"

#include <QVariantMap>

#include <algorithm>

using Quorvel::ServerProfile;
using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

namespace {

QString defaultOptionText()
{
    //: The built-in domain in the Domain menu. Keep the product name "Kestrio" untranslated.
    //% "Kestrio (Default)"
    return qtTrId("auth.server.defaultOption");
}

} // namespace

ServerPickerViewModel::ServerPickerViewModel(LoginWorkspaceFlow &flow, ServerLibrary &library, QObject *parent)
    : QObject(parent), m_flow(flow), m_library(library)
{
    connect(&flow, &LoginWorkspaceFlow::serverChanged, this, &ServerPickerViewModel::itemsChanged);
    connect(&library, &ServerLibrary::serversChanged, this, &ServerPickerViewModel::itemsChanged);
    // The default option's title is translated when read, so a language change has to make the
    // readers ask again.
    LanguageChange::notify(this, &ServerPickerViewModel::itemsChanged);
}

QList<ServerProfile> ServerPickerViewModel::menuProfiles(QList<ServerProfile> connected, const ServerProfile &selection)
{
    // Matched by id, so a selection whose other details differ is not listed twice. With A and B
    // connected, selecting C gives A, B, C; selecting B gives A, B. The list is a by-value copy,
    // so appending leaves the library alone.
    const bool listed = std::any_of(connected.cbegin(), connected.cend(),
                                    [&](const ServerProfile &profile) { return profile.id() == selection.id(); });
    if (!selection.isKestrio() && !listed)
        connected.append(selection);
    return connected;
}

QVariantList ServerPickerViewModel::items() const
{
    const ServerProfile &selection = m_flow.server();
    QVariantList items{QVariantMap{{u"id"_s, ServerProfile::product().id()},
                                   {u"title"_s, defaultOptionText()},
                                   {u"subtitle"_s, QString()},
                                   {u"checked"_s, selection.isKestrio()}}};
    for (const ServerProfile &profile : menuProfiles(m_library.profiles(), selection)) {
        // A saved entry's host label takes precedence over the one from the profile.
        const auto saved = m_library.savedServer(profile);
        items.append(QVariantMap{{u"id"_s, profile.id()},
                                 {u"title"_s, m_library.displayName(profile)},
                                 {u"subtitle"_s, saved ? saved->hostLabel() : profile.hostLabel()},
                                 {u"checked"_s, profile.id() == selection.id()}});
    }
    return items;
}

QString ServerPickerViewModel::selectionTitle() const
{
    const ServerProfile &selection = m_flow.server();
    return selection.isKestrio() ? defaultOptionText() : m_library.displayNameWithHost(selection);
}

bool ServerPickerViewModel::selectionIsBuiltIn() const
{
    return m_flow.server().isKestrio();
}

QString ServerPickerViewModel::caption() const
{
    return ServerTexts::domainCaptionText(selectionTitle());
}

void ServerPickerViewModel::select(const QString &serverId)
{
    if (serverId == m_flow.server().id())
        return;
    // Handled apart from the loop because menuProfiles() never adds the built-in server itself.
    if (serverId == ServerProfile::product().id()) {
        m_flow.setServer(ServerProfile::product());
        return;
    }
    // Searches the same list that items() shows, so the ids match its rows. An id that has left
    // the list meanwhile falls out of the loop and the server stays.
    for (const ServerProfile &profile : menuProfiles(m_library.profiles(), m_flow.server())) {
        if (profile.id() == serverId) {
            m_flow.setServer(profile);
            return;
        }
    }
}

QString identifierToken(const ServerProfile &server)
{
    return server.isKestrio() ? server.id() : server.hostLabel();
}

} // namespace Kestrio

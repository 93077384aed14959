#pragma once

#include "QuorvelKit/Networking/ServerProfile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

class LoginWorkspaceFlow;
class ServerLibrary;

//! The "Domain" menu of a sign-in form over the form's workflow: the built-in server, the connected
//! domains and the chosen one even when it is no longer connected. Choosing an item sets the
//! workflow's server.
class ServerPickerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a sign-in form")
    //! {id, title, subtitle, checked} per item, the built-in server first.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(QString selectionTitle READ selectionTitle NOTIFY itemsChanged)
    Q_PROPERTY(bool selectionIsBuiltIn READ selectionIsBuiltIn NOTIFY itemsChanged)
    //! "Domain: " and the selection's title, the label of the inline menu.
    Q_PROPERTY(QString caption READ caption NOTIFY itemsChanged)

public:
    //! Both must outlive the model.
    ServerPickerViewModel(LoginWorkspaceFlow &flow, ServerLibrary &library, QObject *parent = nullptr);

    [[nodiscard]] QVariantList items() const;
    [[nodiscard]] QString selectionTitle() const;
    [[nodiscard]] bool selectionIsBuiltIn() const;
    [[nodiscard]] QString caption() const;

    //! Chooses the item with this server id; the item already chosen, or an unknown id, changes nothing.
    Q_INVOKABLE void select(const QString &serverId);

    //! The domains listed after the built-in server: the connected ones in library order, then the
    //! selection when it is a custom server the library does not hold.
    [[nodiscard]] static QList<Quorvel::ServerProfile> menuProfiles(QList<Quorvel::ServerProfile> connected,
                                                                    const Quorvel::ServerProfile &selection);

signals:
    void itemsChanged();

private:
    LoginWorkspaceFlow &m_flow;
    ServerLibrary &m_library;
};

//! The short server token of identifiers: "kestrio" for the built-in server, else its host label.
[[nodiscard]] QString identifierToken(const Quorvel::ServerProfile &server);

} // namespace Kestrio

#pragma once

#include <QObject>

namespace Kestrio {

//! Where an object whose texts are made in C++ (qtTrId, the kit's texts) hears that the program's
//! language changed: QQmlEngine::retranslate() looks again only at the qsTrId bindings of QML, so a
//! property that returns such a text would keep the old language. The object joins once, when it
//! is made, and is served for as long as it lives. One watcher of the installed catalogues serves
//! the whole program.
class LanguageChange : public QObject {
    Q_OBJECT

public:
    //! After every change of language, emits the object's own signals: the NOTIFY signals of the
    //! properties whose texts are made when they are read.
    template<typename Object, typename... Signals>
    static void notify(Object *object, Signals... textSignals)
    {
        (QObject::connect(&shared(), &LanguageChange::changed, object, textSignals), ...);
    }

    //! After every change of language, calls `retranslate` while `context` lives: for texts that are
    //! made once and kept (the rows of a model), which must be made again.
    template<typename Function>
    static void call(const QObject *context, Function retranslate)
    {
        QObject::connect(&shared(), &LanguageChange::changed, context, std::move(retranslate));
    }

signals:
    //! The installed catalogues changed: every text looked up now may read differently.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LanguageChange(QObject *application) : QObject(application) { }
    //! The program's watcher, made on first use as a child of the application.
    [[nodiscard]] static LanguageChange &shared();
};

} // namespace Kestrio

#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QStringList>

namespace AppTest {

//! A message list model as small as the list view's contract: ids "m<number>", each day holding
//! `perDay` messages, so day dividers fall where the test expects them.
class TimelineModel : public QAbstractListModel {
public:
    enum Role { messageIdRole = Qt::UserRole + 1, messageRole, dayRole, isFlaggedRole, flagNoteRole };

    explicit TimelineModel(int perDay = 10) : m_perDay(perDay) { }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_numbers.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const int number = m_numbers.at(index.row());
        switch (role) {
        case messageIdRole:
            return idOf(number);
        case messageRole:
            return QVariantMap{{QStringLiteral("content"), QStringLiteral("Message %1").arg(number)}};
        case dayRole:
            return QDate(2026, 3, 1).addDays(number / m_perDay).toString(Qt::ISODate);
        case isFlaggedRole:
            return false;
        case flagNoteRole:
            return QString();
        default:
            return {};
        }
    }

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override
    {
        return {{messageIdRole, "messageId"},
                {messageRole, "message"},
                {dayRole, "day"},
                {isFlaggedRole, "isFlagged"},
                {flagNoteRole, "flagNote"}};
    }

    [[nodiscard]] static QString idOf(int number) { return QStringLiteral("m%1").arg(number); }

    //! Messages numbered [from, to) put in front, as a page of older history arrives.
    void prepend(int from, int to) { insert(0, from, to); }
    //! Messages numbered [from, to) put after the last one, as new messages arrive.
    void append(int from, int to) { insert(rowCount(), from, to); }

    void removeAt(int row)
    {
        beginRemoveRows({}, row, row);
        m_numbers.removeAt(row);
        endRemoveRows();
    }

private:
    void insert(int row, int from, int to)
    {
        if (to <= from)
            return;
        beginInsertRows({}, row, row + (to - from) - 1);
        for (int number = from; number < to; ++number)
            m_numbers.insert(row + (number - from), number);
        endInsertRows();
    }

    int m_perDay;
    QList<int> m_numbers;
};

} // namespace AppTest

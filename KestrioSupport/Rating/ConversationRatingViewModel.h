#pragma once

#include "QuorvelKit/Models/ConversationRating.h"
#include "Rating/RatingBadge.h"
#include "Rating/RatingSections.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! The open conversation's satisfaction rating, for its toolbar badge and its rating sheet. The
//! screen hands it the loaded rating and the name it shows for the visitor; the badge shows while
//! there is a rating, and the sheet's sections follow it (empty once a reload brings none). Main
//! thread only.
class ConversationRatingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The conversation screen makes its rating.")
    Q_PROPERTY(bool hasRating READ hasRating NOTIFY ratingChanged)
    //! The badge's star: filled or outlined.
    Q_PROPERTY(QString badgeStar READ badgeStar NOTIFY ratingChanged)
    //! The star is struck through: the card ended without a rating.
    Q_PROPERTY(bool badgeSlashed READ badgeSlashed NOTIFY ratingChanged)
    //! The score after the star; empty without one.
    Q_PROPERTY(QString badgeScore READ badgeScore NOTIFY ratingChanged)
    //! The badge takes the rated colour.
    Q_PROPERTY(bool badgeRated READ badgeRated NOTIFY ratingChanged)
    //! What a screen reader says for the badge.
    Q_PROPERTY(QString badgeLabel READ badgeLabel NOTIFY badgeLabelChanged)
    //! The sheet's sections, headed by the visitor's name: each {header, hasHeader, footer,
    //! hasFooter, rows}, rows by kind {status, score, comment, detail}, each row {symbol, title,
    //! text, hasScore, score, starsLabel, isPlaceholder}.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)

public:
    explicit ConversationRatingViewModel(QObject *parent = nullptr);

    [[nodiscard]] const std::optional<Quorvel::ConversationRating> &rating() const { return m_rating; }
    void setRating(const std::optional<Quorvel::ConversationRating> &rating);
    [[nodiscard]] const QString &contactName() const { return m_contactName; }
    void setContactName(const QString &name);

    [[nodiscard]] bool hasRating() const { return m_rating.has_value(); }
    [[nodiscard]] std::optional<RatingBadge> badge() const;
    [[nodiscard]] QString badgeStar() const;
    [[nodiscard]] bool badgeSlashed() const;
    [[nodiscard]] QString badgeScore() const;
    [[nodiscard]] bool badgeRated() const;
    [[nodiscard]] QString badgeLabel() const;
    [[nodiscard]] QVariantList sections() const;

signals:
    void ratingChanged();
    void badgeLabelChanged();
    void sectionsChanged();

private:
    std::optional<Quorvel::ConversationRating> m_rating;
    QString m_contactName;
};

} // namespace Kestrio

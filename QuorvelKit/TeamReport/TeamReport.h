#pragma once

#include "QuorvelKit/Networking/AgentRole.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! The workspace's statistics over a period: one row per agent, the AI's rating and the totals.
//! Read leniently: a number may come as a text, and a missing or malformed figure is absent (or 0
//! for "days") instead of failing the report.
struct TeamReport {
    //! Customer ratings: the average, how many, and how many of each score.
    struct RatingStats {
        std::optional<double> avg;
        std::optional<qint64> count;
        //! Absent when any element is not a number.
        std::optional<QList<qint64>> distribution;

        bool operator==(const RatingStats &) const = default;
        [[nodiscard]] static RatingStats read(const QJsonObject &object);
    };

    //! One agent's figures; identified by `userId`.
    struct Row {
        QString userId;
        std::optional<QString> name;
        std::optional<QString> email;
        std::optional<AgentRole> role;
        std::optional<QString> avatarUrl;
        std::optional<qint64> replies;
        std::optional<qint64> notes;
        std::optional<qint64> conversations;
        std::optional<qint64> assigned;
        std::optional<qint64> resolved;
        std::optional<double> resolutionRate;
        std::optional<double> avgResolutionSeconds;
        std::optional<double> firstResponseMedianSeconds;
        std::optional<RatingStats> rating;
        std::optional<qint64> cardsSent;
        std::optional<qint64> cardsResponded;
        std::optional<qint64> handoffs;
        std::optional<qint64> activeDays;
        std::optional<QDateTime> lastSeenAt;

        bool operator==(const Row &) const = default;
        //! None when the row has no text "userId".
        [[nodiscard]] static std::optional<Row> read(const QJsonObject &object);
    };

    //! The AI assistant's own figures.
    struct AI {
        std::optional<RatingStats> rating;

        bool operator==(const AI &) const = default;
        //! None when "rating" is there but is no object.
        [[nodiscard]] static std::optional<AI> read(const QJsonObject &object);
    };

    struct Totals {
        std::optional<qint64> replies;
        std::optional<qint64> resolved;
        std::optional<double> firstResponseMedianSeconds;
        std::optional<double> avgResolutionSeconds;
        std::optional<RatingStats> rating;

        bool operator==(const Totals &) const = default;
        [[nodiscard]] static Totals read(const QJsonObject &object);
    };

    //! The days the report covers; 0 when the server did not say.
    qint64 days = 0;
    //! The days the first-response figures cover, when fewer than `days`.
    std::optional<qint64> frtWindowDays;
    std::optional<QDateTime> generatedAt;
    QList<Row> rows;
    std::optional<AI> ai;
    std::optional<Totals> totals;

    bool operator==(const TeamReport &) const = default;

    //! Never fails: each field falls back on its own.
    [[nodiscard]] static TeamReport fromJson(const JSONReader &reader);
};

} // namespace Quorvel

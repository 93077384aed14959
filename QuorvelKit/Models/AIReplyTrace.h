#pragma once

#include "QuorvelKit/Networking/JSONValue.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace Quorvel {

//! The trace of how the AI produced one reply, as a message's metadata carries it under "aiTrace":
//! the pipeline steps, the knowledge-base search, citations, tool calls, refusal, hand-off, model,
//! quality gate and images. Only read, never sent; every field has a default, so no shape of the
//! object can fail the message that carries it. The object as received stays in `raw`.
struct AIReplyTrace {
    //! The colour class of what the AI did with a message, shared by the trace and the skip notice.
    enum class Tone { neutral, good, attention, danger };

    enum class Step { classify, retrieve, toolCall, refuse, generate, qualityRetry, qualityFallback, handoff };
    enum class KnowledgeMode { none, optional, required };
    enum class RetrievalMethod { none, embedding, keyword };
    enum class RetrievalSkipReason { smallTalk, ragDisabled, noQuery };
    enum class RefusalReason { noRetrievedKnowledge, retrievalUnavailable };
    enum class HandoffSource { modelDirective, groundingRefusal };
    enum class ModelSource { llm, fallback, refusal };

    //! Why the conversation went to a human; an unknown server text is kept in `otherText`.
    struct HandoffReason {
        enum class Kind {
            other,
            customerRequest,
            missingKnowledge,
            unsupportedRequest,
            policyRestriction,
            toolFailure,
            pendingClarification,
            usageLimit,
            unspecified
        };
        Kind kind = Kind::unspecified;
        //! The text as sent, for `other` only.
        QString otherText{};

        bool operator==(const HandoffReason &) const = default;
        //! The eight wire texts give their case, "unspecified" and the empty text `unspecified`,
        //! any other text `other` with the text unchanged.
        [[nodiscard]] static HandoffReason fromText(const QString &text);
    };

    //! Why images were not read; an unknown server text (the empty one too) is kept in `otherText`.
    struct VisionOffReason {
        enum class Kind { other, platformOff, tenantOff, modelUnsupported };
        Kind kind = Kind::other;
        QString otherText{};

        bool operator==(const VisionOffReason &) const = default;
        [[nodiscard]] static VisionOffReason fromText(const QString &text);
    };

    struct Retrieval {
        bool ran = false;
        std::optional<RetrievalSkipReason> skipped{};
        RetrievalMethod method = RetrievalMethod::none;
        QString query{};
        qint64 chunks = 0;
        bool cacheHit = false;
        bool failed = false;
        bool operator==(const Retrieval &) const = default;
    };
    struct Citation {
        QString id{};
        QString docId{};
        QString title{};
        double score = 0;
        bool operator==(const Citation &) const = default;
    };
    struct ToolCall {
        QString name{};
        bool ok = false;
        qint64 ms = 0;
        std::optional<QString> detail{};
        bool operator==(const ToolCall &) const = default;
    };
    struct Refusal {
        RefusalReason reason = RefusalReason::noRetrievedKnowledge;
        bool handedOff = false;
        bool operator==(const Refusal &) const = default;
    };
    struct Handoff {
        HandoffReason reason{};
        HandoffSource source = HandoffSource::modelDirective;
        bool operator==(const Handoff &) const = default;
    };
    struct Model {
        QString name{};
        ModelSource source = ModelSource::llm;
        qint64 inputTokens = 0;
        qint64 outputTokens = 0;
        bool operator==(const Model &) const = default;
    };
    struct Quality {
        qint64 retries = 0;
        bool fallbackUsed = false;
        bool operator==(const Quality &) const = default;
    };
    struct Vision {
        qint64 imagesSent = 0;
        qint64 attachments = 0;
        bool degraded = false;
        std::optional<VisionOffReason> disabledReason{};
        bool operator==(const Vision &) const = default;
    };

    //! What the knowledge-base search came to, for the trace sheet.
    struct RetrievalOutcome {
        enum class Kind { skipped, hits, failed, noMatch };
        Kind kind = Kind::noMatch;
        //! For `skipped`.
        RetrievalSkipReason skipReason = RetrievalSkipReason::noQuery;
        //! For `hits`.
        qint64 chunks = 0;
        bool viaKeyword = false;
        bool operator==(const RetrievalOutcome &) const = default;
    };

    //! The object as received.
    JSONValue raw{};
    qint64 version = 1;
    QList<Step> steps{};
    KnowledgeMode knowledgeMode = KnowledgeMode::optional;
    QString supportState{};
    Retrieval retrieval{};
    QList<Citation> citations{};
    qint64 citationsOmitted = 0;
    QList<ToolCall> tools{};
    qint64 toolsOmitted = 0;
    std::optional<Refusal> refusal{};
    std::optional<Handoff> handoff{};
    Model model{};
    Quality quality{};
    std::optional<Vision> vision{};

    bool operator==(const AIReplyTrace &) const = default;

    //! The trace under "aiTrace" of a whole metadata object; none for anything else.
    [[nodiscard]] static std::optional<AIReplyTrace> fromMetadata(const JSONValue &metadata);
    //! The trace of an "aiTrace" value; none unless it is an object whose "v" is the number 1.
    [[nodiscard]] static std::optional<AIReplyTrace> fromJsonValue(const JSONValue &value);

    [[nodiscard]] RetrievalOutcome retrievalOutcome() const;
    [[nodiscard]] Tone retrievalTone() const;
    //! The knowledge base was searched but nothing was cited.
    [[nodiscard]] bool showsNoCitationsNotice() const;

    //! Exact, case-sensitive wire texts; none for any other text.
    [[nodiscard]] static std::optional<Step> stepFromRawValue(QStringView raw);

    struct LenientBox;
};

//! The lenient reader's box: any JSON value reads and none fails. `trace` is none unless the value
//! is an object whose "v" is exactly the number 1; any other damaged key costs only its own field.
struct AIReplyTrace::LenientBox {
    std::optional<AIReplyTrace> trace{};

    [[nodiscard]] static LenientBox read(const QJsonValue &value);
};

} // namespace Quorvel

#pragma once

// A realistic conversation detail body and its re-encoded form, for the model tests and the
// decoding benchmark's shape. (Kept out of the test's .cpp: moc cannot read raw string literals.)

namespace Kestrio::Testing {

// A detail as the server sends it: an unknown status, a null assignee, a rating whose status is a
// number, an AI message with a padded auto-reply kind and metadata, a system event, transcripts as
// an array with a null, and keys the client does not know.
inline const char *const detailFixture = R"({
  "conversation": {
    "id": "conv_7Qd2",
    "status": "AWAITING_CUSTOMER",
    "priority": "HIGH",
    "aiHandling": false,
    "unreadCount": 3,
    "tags": ["billing", "vip"],
    "assignedAgentId": null,
    "createdAt": "2026-03-02T09:15:00Z",
    "channel": "web",
    "contact": {
      "id": "ct_11",
      "name": "Dana Ruiz",
      "email": "dana@example.test",
      "platform": "ios",
      "country": "ES",
      "avatarUrl": "/avatars/ct_11.png",
      "online": false,
      "lastSeenAt": "2026-03-02T10:01:12.5+01:00",
      "blocked": false
    },
    "messages": [
      {
        "id": "m1",
        "senderType": "CONTACT",
        "senderId": "ct_11",
        "content": "Hi, I was charged twice",
        "contentType": "TEXT",
        "attachments": [
          {"fileId": "f1", "url": "/files/f1/receipt.png", "name": "receipt.png", "mimeType": "image/png",
           "size": 48211, "thumbnailUrl": "/files/f1/thumb.png"},
          {"url": "/files/f2/voice.m4a", "name": "voice.m4a", "mimeType": "audio/mp4; codecs=mp4a.40.2",
           "size": 90112}
        ],
        "isInternal": false,
        "createdAt": "2026-03-02T09:15:00.000Z",
        "readAt": "2026-03-02T09:16:30.250Z",
        "transcripts": [null, {"status": "DONE", "text": " I was charged twice \n"}]
      },
      {
        "id": "m2",
        "senderType": "AI",
        "content": "Our billing team will look into it.",
        "contentType": "TEXT",
        "attachments": null,
        "isInternal": null,
        "autoKind": " keyword\n",
        "createdAt": "2026-03-02T09:15:02.100Z",
        "metadata": {"aiTrace": {"v": 1, "steps": ["keyword_rule"]}, "aiSkipped": "not a record"}
      },
      {
        "id": "m3",
        "senderType": "SYSTEM",
        "content": "{\"kind\":\"agent_joined\",\"agentName\":\"Mira\",\"at\":1}",
        "contentType": "SYSTEM_EVENT",
        "createdAt": "2026-03-02T09:20:00.000Z",
        "metadata": null
      },
      {
        "id": "m4",
        "senderType": "AGENT",
        "senderId": "ag_5",
        "content": "Refund issued, see ticket",
        "contentType": "TEXT",
        "isInternal": true,
        "createdAt": "2026-03-02T09:25:00.000Z",
        "quotedMessage": {"id": "m1", "senderType": "CONTACT", "content": "Hi, I was charged twice"},
        "reactions": []
      }
    ],
    "hasMoreMessages": true,
    "rating": {"status": 2, "score": 4, "ratedParty": "AI", "source": "VISITOR_SELF",
               "requestedAt": "yesterday", "respondedAt": "2026-03-02T11:00:00Z"},
    "title": "Refund for order 4471"
  }
})";

// The same detail written back: nulls and unknown keys gone, dates in UTC with milliseconds,
// transcripts as an object, the rating's unusable members dropped, no metadata.
inline const char *const reencodedFixture = R"({
  "conversation": {
    "id": "conv_7Qd2",
    "status": "AWAITING_CUSTOMER",
    "priority": "HIGH",
    "aiHandling": false,
    "unreadCount": 3,
    "tags": ["billing", "vip"],
    "createdAt": "2026-03-02T09:15:00.000Z",
    "contact": {
      "id": "ct_11",
      "name": "Dana Ruiz",
      "email": "dana@example.test",
      "platform": "ios",
      "country": "ES",
      "avatarUrl": "/avatars/ct_11.png",
      "online": false,
      "lastSeenAt": "2026-03-02T09:01:12.500Z",
      "blocked": false
    },
    "messages": [
      {
        "id": "m1",
        "senderType": "CONTACT",
        "senderId": "ct_11",
        "content": "Hi, I was charged twice",
        "contentType": "TEXT",
        "attachments": [
          {"fileId": "f1", "url": "/files/f1/receipt.png", "name": "receipt.png", "mimeType": "image/png",
           "size": 48211, "thumbnailUrl": "/files/f1/thumb.png"},
          {"url": "/files/f2/voice.m4a", "name": "voice.m4a", "mimeType": "audio/mp4; codecs=mp4a.40.2",
           "size": 90112}
        ],
        "isInternal": false,
        "createdAt": "2026-03-02T09:15:00.000Z",
        "readAt": "2026-03-02T09:16:30.250Z",
        "transcripts": {"1": {"status": "done", "text": " I was charged twice \n"}}
      },
      {
        "id": "m2",
        "senderType": "AI",
        "content": "Our billing team will look into it.",
        "contentType": "TEXT",
        "attachments": [],
        "isInternal": false,
        "autoKind": " keyword\n",
        "createdAt": "2026-03-02T09:15:02.100Z"
      },
      {
        "id": "m3",
        "senderType": "SYSTEM",
        "content": "{\"kind\":\"agent_joined\",\"agentName\":\"Mira\",\"at\":1}",
        "contentType": "SYSTEM_EVENT",
        "attachments": [],
        "isInternal": false,
        "createdAt": "2026-03-02T09:20:00.000Z"
      },
      {
        "id": "m4",
        "senderType": "AGENT",
        "senderId": "ag_5",
        "content": "Refund issued, see ticket",
        "contentType": "TEXT",
        "attachments": [],
        "isInternal": true,
        "createdAt": "2026-03-02T09:25:00.000Z",
        "quotedMessage": {"id": "m1", "senderType": "CONTACT", "content": "Hi, I was charged twice"}
      }
    ],
    "hasMoreMessages": true,
    "rating": {"status": "", "score": 4, "ratedParty": "AI", "source": "VISITOR_SELF",
               "respondedAt": "2026-03-02T11:00:00.000Z"},
    "title": "Refund for order 4471"
  }
})";

} // namespace Kestrio::Testing

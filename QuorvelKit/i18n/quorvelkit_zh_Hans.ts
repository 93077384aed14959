<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name></name>
    <message id="list.time.now">
        <source>now</source>
        <extracomment>Inbox row timestamp: last message under a minute ago. Same as the web inbox (lowercase, very short)</extracomment>
        <translation>刚刚</translation>
    </message>
    <message id="list.time.minutes">
        <source>%1m</source>
        <extracomment>Inbox row timestamp. %1 = minutes ago. Keep it as short as the web inbox&apos;s 5m</extracomment>
        <translation>%1分钟</translation>
    </message>
    <message id="list.time.hours">
        <source>%1h</source>
        <extracomment>Inbox row timestamp. %1 = hours ago. Keep it as short as the web inbox&apos;s 3h</extracomment>
        <translation>%1小时</translation>
    </message>
    <message id="list.time.days">
        <source>%1d</source>
        <extracomment>Inbox row timestamp. %1 = days ago (1-6). Keep it as short as the web inbox&apos;s 2d</extracomment>
        <translation>%1天</translation>
    </message>
    <message id="list.time.weeks">
        <source>%1w</source>
        <extracomment>Inbox row timestamp. %1 = weeks ago (1-3). Keep it as short as the web inbox&apos;s 3w</extracomment>
        <translation>%1周</translation>
    </message>
    <message id="presence.online">
        <source>Online</source>
        <extracomment>Visitor presence: connected right now</extracomment>
        <translation>在线</translation>
    </message>
    <message id="presence.away">
        <source>Away</source>
        <extracomment>Visitor presence: disconnected within the last 15 minutes</extracomment>
        <translation>离开</translation>
    </message>
    <message id="presence.offline">
        <source>Offline</source>
        <extracomment>Visitor presence: offline, last activity unknown</extracomment>
        <translation>离线</translation>
    </message>
    <message id="presence.ago.justNow">
        <source>just now</source>
        <extracomment>Relative time under a minute (lowercase, follows Away · / Last seen)</extracomment>
        <translation>刚刚</translation>
    </message>
    <message id="presence.ago.longAgo">
        <source>a long time ago</source>
        <extracomment>Relative time over 30 days (lowercase, follows Last seen)</extracomment>
        <translation>很久以前</translation>
    </message>
    <message id="presence.ago.minutes">
        <source>%1m ago</source>
        <extracomment>Compact relative time. %1 = minutes. Keep it short (navigation bar subtitle)</extracomment>
        <translation>%1分钟前</translation>
    </message>
    <message id="presence.ago.hours">
        <source>%1h ago</source>
        <extracomment>Compact relative time. %1 = hours. Keep it short</extracomment>
        <translation>%1小时前</translation>
    </message>
    <message id="presence.ago.days">
        <source>%1d ago</source>
        <extracomment>Compact relative time. %1 = days. Keep it short</extracomment>
        <translation>%1天前</translation>
    </message>
    <message id="presence.awayAgo">
        <source>Away · %1</source>
        <extracomment>Visitor presence: disconnected within 15 minutes. %1 = how long ago, e.g. 5m ago</extracomment>
        <translation>离开 · %1</translation>
    </message>
    <message id="presence.lastSeen">
        <source>Last seen %1</source>
        <extracomment>Visitor presence: offline. %1 = how long ago, e.g. 2h ago</extracomment>
        <translation>上次在线：%1</translation>
    </message>
    <message id="presence.stamp.yesterday">
        <source>yesterday, %1</source>
        <extracomment>Follows &quot;Last seen &quot;, so lower-case in English. %1 = the clock time</extracomment>
        <translation>昨天 %1</translation>
    </message>
    <message id="presence.lastSeenAt">
        <source>Last seen %1</source>
        <extracomment>Visitor presence in the conversation header. %1 = when: a clock time, &quot;yesterday, &quot; and a time, or a date</extracomment>
        <translation>上次在线：%1</translation>
    </message>
    <message id="passwordReset.tooShort">
        <source>Password must be at least %1 characters.</source>
        <extracomment>New password too short. %1 = minimum length</extracomment>
        <translation>密码至少需要 %1 个字符。</translation>
    </message>
    <message id="reply.tooManyAttachments">
        <source>A message can carry at most %1 attachments.</source>
        <extracomment>Reply rejected locally. %1 = attachment limit</extracomment>
        <translation>一条消息最多可带 %1 个附件。</translation>
    </message>
    <message id="reply.attachmentTooLarge">
        <source>The attachment “%1” is larger than the %2 limit.</source>
        <extracomment>Reply rejected locally. %1 = file name, %2 = size limit</extracomment>
        <translation>附件“%1”超过了 %2 的上限。</translation>
    </message>
    <message id="upload.tooLarge">
        <source>“%1” is %2. The maximum is %3.</source>
        <extracomment>Upload rejected locally. %1 = file name, %2 = its size, %3 = the limit</extracomment>
        <translation>“%1”的大小为 %2，上限为 %3。</translation>
    </message>
    <message id="upload.empty">
        <source>“%1” looks empty (0 bytes) and can’t be uploaded.</source>
        <extracomment>Upload rejected locally. %1 = file name</extracomment>
        <translation>“%1”似乎是空文件（0 字节），无法上传。</translation>
    </message>
    <message id="upload.unsupported">
        <source>“%1” can’t be sent — this file type isn’t supported.</source>
        <extracomment>Upload rejected locally. %1 = file name</extracomment>
        <translation>无法发送“%1”——不支持此文件类型。</translation>
    </message>
    <message id="duration.seconds">
        <source>%1s</source>
        <extracomment>Compact duration in team stats. %1 = seconds</extracomment>
        <translation>%1秒</translation>
    </message>
    <message id="duration.minutesSeconds">
        <source>%1m %2s</source>
        <extracomment>Compact duration in team stats. %1 = minutes, %2 = seconds</extracomment>
        <translation>%1分%2秒</translation>
    </message>
    <message id="duration.minutes">
        <source>%1m</source>
        <extracomment>Compact duration in team stats. %1 = minutes</extracomment>
        <translation>%1分钟</translation>
    </message>
    <message id="duration.hoursMinutes">
        <source>%1h %2m</source>
        <extracomment>Compact duration in team stats. %1 = hours, %2 = minutes</extracomment>
        <translation>%1小时%2分</translation>
    </message>
    <message id="duration.hours">
        <source>%1h</source>
        <extracomment>Compact duration in team stats. %1 = hours</extracomment>
        <translation>%1小时</translation>
    </message>
    <message id="duration.daysHours">
        <source>%1d %2h</source>
        <extracomment>Compact duration in team stats. %1 = days, %2 = hours</extracomment>
        <translation>%1天%2小时</translation>
    </message>
    <message id="duration.days">
        <source>%1d</source>
        <extracomment>Compact duration in team stats. %1 = days</extracomment>
        <translation>%1天</translation>
    </message>
    <message id="transcription.upstreamFailed">
        <source>Transcription service failed.</source>
        <extracomment>Fallback when the transcription service failed without a message</extracomment>
        <translation>转写服务失败。</translation>
    </message>
</context>
</TS>

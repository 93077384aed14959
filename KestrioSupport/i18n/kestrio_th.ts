<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="error.offline">
        <source>No internet connection. Check your connection and try again.</source>
        <extracomment>Network error: device is offline</extracomment>
        <translation>ไม่มีการเชื่อมต่ออินเทอร์เน็ต ตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง</translation>
    </message>
    <message id="error.timedOut">
        <source>The request timed out. Please try again.</source>
        <extracomment>Network error: request timed out</extracomment>
        <translation>คำขอหมดเวลา โปรดลองอีกครั้ง</translation>
    </message>
    <message id="error.network">
        <source>Something went wrong with the network. Please try again.</source>
        <extracomment>Generic network error</extracomment>
        <translation>เกิดปัญหากับเครือข่าย โปรดลองอีกครั้ง</translation>
    </message>
    <message id="error.validationField">
        <source>Invalid %1: %2</source>
        <extracomment>400 on a specific field. First %1 = field name (from the server), second %2 = server message</extracomment>
        <translation>%1 ไม่ถูกต้อง: %2</translation>
    </message>
    <message id="neutral.featureNotEnabled">
        <source>This feature isn&apos;t enabled for your workspace. Ask your workspace admin.</source>
        <extracomment>A feature is not enabled for the workspace. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>ฟีเจอร์นี้ไม่ได้เปิดใช้สำหรับพื้นที่ทำงานของคุณ โปรดติดต่อผู้ดูแลพื้นที่ทำงาน</translation>
    </message>
    <message id="neutral.featureUnavailableNow">
        <source>This feature isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>A feature is temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>ฟีเจอร์นี้ใช้ไม่ได้สำหรับพื้นที่ทำงานของคุณในขณะนี้ โปรดติดต่อผู้ดูแลพื้นที่ทำงาน</translation>
    </message>
    <message id="neutral.aiUnavailable">
        <source>AI replies aren’t available for this workspace right now. Ask your workspace admin.</source>
        <extracomment>AI handling cannot be resumed. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>การตอบกลับด้วย AI ใช้ไม่ได้สำหรับพื้นที่ทำงานนี้ในขณะนี้ โปรดติดต่อผู้ดูแลพื้นที่ทำงาน</translation>
    </message>
    <message id="error.generic">
        <source>Something went wrong. Please try again.</source>
        <extracomment>Generic error</extracomment>
        <translation>เกิดข้อผิดพลาด โปรดลองอีกครั้ง</translation>
    </message>
    <message id="auth.storage.unreadable">
        <source>Your saved accounts can’t be read, so you can’t sign in. Unlock your keyring, then try again.</source>
        <extracomment>Sign-in screen, when the saved accounts cannot be read from the system keyring</extracomment>
        <translation>อ่านบัญชีที่บันทึกไว้ไม่ได้ จึงลงชื่อเข้าใช้ไม่ได้ ปลดล็อกพวงกุญแจแล้วลองอีกครั้ง</translation>
    </message>
    <message id="neutral.permissionDenied">
        <source>You don’t have permission to do that.</source>
        <extracomment>Generic 403 without a feature gate</extracomment>
        <translation>คุณไม่มีสิทธิ์ดำเนินการนี้</translation>
    </message>
    <message id="error.wait.later">
        <source>Please try again later.</source>
        <extracomment>No retry time known</extracomment>
        <translation>โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message id="error.wait.seconds">
        <source>Try again in %1 seconds.</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>ลองอีกครั้งใน %1 วินาที</translation>
    </message>
    <message id="error.wait.minutesSeconds">
        <source>Try again in %1 minutes %2 seconds.</source>
        <extracomment>First %1 = minutes, second %2 = seconds</extracomment>
        <translation>ลองอีกครั้งใน %1 นาที %2 วินาที</translation>
    </message>
    <message id="error.wait.minutes">
        <source>Try again in %1 minutes.</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>ลองอีกครั้งใน %1 นาที</translation>
    </message>
    <message id="error.decoding">
        <source>The app couldn’t read the server’s response and may need an update. Please report this to your technical team.</source>
        <extracomment>The server response could not be decoded</extracomment>
        <translation>แอปอ่านการตอบกลับของเซิร์ฟเวอร์ไม่ได้และอาจต้องอัปเดต โปรดแจ้งทีมเทคนิคของคุณ</translation>
    </message>
    <message id="error.accountLocked">
        <source>Too many failed sign-in attempts, so this account is temporarily locked. %1</source>
        <extracomment>Account locked. %1 = sentence saying how long to wait</extracomment>
        <translation>ลงชื่อเข้าใช้ไม่สำเร็จหลายครั้งเกินไป บัญชีนี้จึงถูกล็อกชั่วคราว %1</translation>
    </message>
    <message id="error.ipRateLimited">
        <source>Too many attempts from this device. %1</source>
        <extracomment>Rate limited. %1 = sentence saying how long to wait</extracomment>
        <translation>มีการลองจากอุปกรณ์นี้หลายครั้งเกินไป %1</translation>
    </message>
    <message id="error.sessionExpired">
        <source>Your session has expired. Please sign in again.</source>
        <extracomment>Session expired</extracomment>
        <translation>เซสชันของคุณหมดอายุแล้ว โปรดลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message id="error.notFound">
        <source>This couldn’t be found — it may have been deleted.</source>
        <extracomment>404</extracomment>
        <translation>ไม่พบรายการนี้ อาจถูกลบไปแล้ว</translation>
    </message>
    <message id="error.conflict">
        <source>Someone else just updated this conversation. Refresh and try again.</source>
        <extracomment>409 conflict</extracomment>
        <translation>มีผู้อื่นเพิ่งอัปเดตการสนทนานี้ รีเฟรชแล้วลองอีกครั้ง</translation>
    </message>
    <message id="error.server">
        <source>The server is temporarily unavailable. Please try again shortly.</source>
        <extracomment>5xx</extracomment>
        <translation>เซิร์ฟเวอร์ไม่พร้อมใช้งานชั่วคราว โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message id="error.unexpected">
        <source>Something went wrong (HTTP %1).</source>
        <extracomment>Unexpected HTTP status. %1 = status code</extracomment>
        <translation>เกิดข้อผิดพลาด (HTTP %1)</translation>
    </message>
    <message id="error.invalidCredentials">
        <source>Incorrect email or password.</source>
        <extracomment>Sign-in failed. Must not reveal whether the email exists.</extracomment>
        <translation>อีเมลหรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message id="error.passwordLoginUnavailable.setPassword">
        <source>This account doesn’t have a password yet. Click “Forgot password?” to set one, then sign in here.</source>
        <extracomment>Password sign-in failed because the account (created with Google) has no password. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>บัญชีนี้ยังไม่มีรหัสผ่าน คลิก “ลืมรหัสผ่าน?” เพื่อตั้งรหัสผ่าน แล้วลงชื่อเข้าใช้ที่นี่</translation>
    </message>
    <message id="error.roleNotAllowed">
        <source>This account’s role can’t use the support app. Ask your workspace admin for access.</source>
        <extracomment>The account role is not allowed to use the app</extracomment>
        <translation>บทบาทของบัญชีนี้ใช้แอปซัพพอร์ตไม่ได้ โปรดขอสิทธิ์เข้าถึงจากผู้ดูแลพื้นที่ทำงาน</translation>
    </message>
    <message id="auth.workspaceAmbiguous">
        <source>This email belongs to more than one workspace. Enter the workspace ID on the sign-in screen and try again.</source>
        <extracomment>Fallback when the account belongs to several workspaces</extracomment>
        <translation>อีเมลนี้อยู่ในพื้นที่ทำงานมากกว่าหนึ่งแห่ง ป้อน ID พื้นที่ทำงานในหน้าจอลงชื่อเข้าใช้แล้วลองอีกครั้ง</translation>
    </message>
    <message id="error.emailLoginDisabled.tryLater">
        <source>Email and password sign-in is turned off right now, so you can’t sign in to the app. Please try again later.</source>
        <extracomment>Email/password sign-in is temporarily disabled for everyone. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>ขณะนี้ปิดการลงชื่อเข้าใช้ด้วยอีเมลและรหัสผ่านอยู่ คุณจึงลงชื่อเข้าใช้แอปไม่ได้ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message id="error.oauthDisabled">
        <source>This workspace has turned off Google sign-in. Use your email and password instead.</source>
        <extracomment>Google sign-in disabled by the workspace</extracomment>
        <translation>พื้นที่ทำงานนี้ปิดการลงชื่อเข้าใช้ด้วย Google แล้ว โปรดใช้อีเมลและรหัสผ่านแทน</translation>
    </message>
    <message id="error.aiConsentRequired">
        <source>Dictation and Translate are off. Turn them on in Settings › AI Features.</source>
        <extracomment>Shown if a dictation / translation request was blocked because the user hasn&apos;t agreed to the third-party AI notice</extracomment>
        <translation>การป้อนด้วยเสียงและการแปลปิดอยู่ เปิดได้ที่ การตั้งค่า › ฟีเจอร์ AI</translation>
    </message>
    <message id="status.open">
        <source>Open</source>
        <extracomment>Conversation status</extracomment>
        <translation>เปิด</translation>
    </message>
    <message id="status.pending">
        <source>Pending</source>
        <extracomment>Conversation status</extracomment>
        <translation>รอดำเนินการ</translation>
    </message>
    <message id="status.resolved">
        <source>Resolved</source>
        <extracomment>Conversation status</extracomment>
        <translation>แก้ไขแล้ว</translation>
    </message>
    <message id="status.snoozed">
        <source>Snoozed</source>
        <extracomment>Conversation status</extracomment>
        <translation>เลื่อนไว้</translation>
    </message>
    <message id="systemEvent.updated">
        <source>Conversation updated</source>
        <extracomment>Fallback text for a system event the app can&apos;t read</extracomment>
        <translation>อัปเดตการสนทนาแล้ว</translation>
    </message>
    <message id="systemEvent.agentJoinedAnonymous">
        <source>An agent joined the conversation</source>
        <extracomment>System event without agent name</extracomment>
        <translation>เจ้าหน้าที่เข้าร่วมการสนทนา</translation>
    </message>
    <message id="systemEvent.agentJoined">
        <source>%1 joined the conversation</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>%1 เข้าร่วมการสนทนา</translation>
    </message>
    <message id="systemEvent.agentTransferredAnonymous">
        <source>Conversation transferred to another agent</source>
        <extracomment>System event without agent name</extracomment>
        <translation>โอนการสนทนาให้เจ้าหน้าที่คนอื่นแล้ว</translation>
    </message>
    <message id="systemEvent.agentTransferred">
        <source>Conversation transferred to %1</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>โอนการสนทนาให้ %1 แล้ว</translation>
    </message>
    <message id="time.yesterday">
        <source>Yesterday</source>
        <extracomment>Inbox timestamp for a message from yesterday</extracomment>
        <translation>เมื่อวาน</translation>
    </message>
    <message id="menu.app">
        <source>Kestrio</source>
        <translation>Kestrio</translation>
    </message>
    <message id="mac.menu.settings">
        <source>Settings…</source>
        <extracomment>Menu command, shortcut Ctrl+,</extracomment>
        <translation>การตั้งค่า…</translation>
    </message>
    <message id="mac.menu.quit">
        <source>Quit Kestrio</source>
        <extracomment>Menu command that ends the program, shortcut Ctrl+Q</extracomment>
        <translation>ออกจาก Kestrio</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="mac.menu.searchConversations">
        <source>Search Conversations</source>
        <extracomment>Menu command, shortcut Ctrl+F</extracomment>
        <translation>ค้นหาการสนทนา</translation>
    </message>
    <message id="menu.view">
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message id="mac.menu.refresh">
        <source>Refresh</source>
        <extracomment>Menu command, shortcut Ctrl+R</extracomment>
        <translation>รีเฟรช</translation>
    </message>
    <message id="mac.menu.conversation">
        <source>Conversation</source>
        <translation>การสนทนา</translation>
    </message>
    <message id="mac.menu.reply">
        <source>Reply</source>
        <extracomment>Menu command, shortcut Shift+Ctrl+R</extracomment>
        <translation>ตอบกลับ</translation>
    </message>
    <message id="mac.menu.sendReply">
        <source>Send Reply</source>
        <extracomment>Menu command, shortcut Ctrl+Return</extracomment>
        <translation>ส่งคำตอบ</translation>
    </message>
    <message id="mac.menu.nextConversation">
        <source>Next Conversation</source>
        <extracomment>Menu command, shortcut Alt+Down</extracomment>
        <translation>การสนทนาถัดไป</translation>
    </message>
    <message id="mac.menu.previousConversation">
        <source>Previous Conversation</source>
        <extracomment>Menu command, shortcut Alt+Up</extracomment>
        <translation>การสนทนาก่อนหน้า</translation>
    </message>
    <message id="menu.help">
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message id="Contact Support">
        <source>Contact Support</source>
        <translation>ติดต่อฝ่ายซัพพอร์ต</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message id="Terms of Service">
        <source>Terms of Service</source>
        <translation>ข้อกำหนดในการให้บริการ</translation>
    </message>
    <message id="auth.workspaces.expired">
        <source>Your sign-in to %1 has expired. Sign in to it again to switch back.</source>
        <extracomment>Switching failed because that workspace&apos;s sign-in expired. %1 = workspace name</extracomment>
        <translation>การลงชื่อเข้าใช้ %1 หมดอายุแล้ว ลงชื่อเข้าใช้อีกครั้งเพื่อสลับกลับ</translation>
    </message>
    <message id="auth.workspaces.signedOutInactive">
        <source>Your sign-in to %1 has expired. Add it again in Settings to keep getting its notifications.</source>
        <extracomment>Background check found that other workspaces&apos; sign-in expired. %1 = workspace name(s), comma separated</extracomment>
        <translation>การลงชื่อเข้าใช้ %1 หมดอายุแล้ว เพิ่มอีกครั้งในการตั้งค่าเพื่อรับการแจ้งเตือนต่อไป</translation>
    </message>
    <message id="auth.workspaces.accountDeletedSwitched">
        <source>Your account in %1 was deleted. You’re now in %2.</source>
        <extracomment>After deleting the account in one workspace, the app moved to another. %1 = workspace where the account was deleted, %2 = workspace now shown</extracomment>
        <translation>บัญชีของคุณใน %1 ถูกลบแล้ว ตอนนี้คุณอยู่ใน %2</translation>
    </message>
    <message id="auth.workspaces.expiredSwitched">
        <source>Your sign-in to %1 has expired, so you’ve been switched to %2.</source>
        <extracomment>The current workspace&apos;s sign-in expired; the app moved to another one. %1 = expired workspace, %2 = workspace now shown</extracomment>
        <translation>การลงชื่อเข้าใช้ %1 หมดอายุแล้ว จึงสลับไปยัง %2 ให้คุณ</translation>
    </message>
    <message id="auth.workspaces.signOutOne.title">
        <source>Sign out of %1?</source>
        <extracomment>Confirm signing out of one workspace. %1 = workspace name</extracomment>
        <translation>ออกจากระบบ %1 ไหม</translation>
    </message>
    <message id="auth.workspaces.header">
        <source>Workspaces</source>
        <extracomment>Header of the signed-in workspaces in Settings</extracomment>
        <translation>พื้นที่ทำงาน</translation>
    </message>
    <message id="auth.server.workspaceOnServer">
        <source>%1 (%2)</source>
        <extracomment>A workspace and the domain (server) it is on. %1 = workspace name, %2 = domain name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="auth.server.caption">
        <source>Domain: %1</source>
        <extracomment>Caption under an account row or a sign-in form. %1 = domain name</extracomment>
        <translation>โดเมน: %1</translation>
    </message>
    <message id="auth.server.link.confirmNamed">
        <source>Connect domain “%1” (%2)?</source>
        <extracomment>Asked when a link offers a domain with a name. %1 = name from the link, %2 = domain</extracomment>
        <translation>เชื่อมต่อโดเมน “%1” (%2) ไหม</translation>
    </message>
    <message id="auth.server.link.confirm">
        <source>Connect domain %1?</source>
        <extracomment>Asked when a link offers a domain. %1 = domain</extracomment>
        <translation>เชื่อมต่อโดเมน %1 ไหม</translation>
    </message>
    <message id="auth.server.link.connected">
        <source>Domain “%1” connected. To sign in to it, choose it from the Domain menu.</source>
        <extracomment>After a link&apos;s domain was connected. %1 = the domain&apos;s name and address</extracomment>
        <translation>เชื่อมต่อโดเมน “%1” แล้ว หากต้องการลงชื่อเข้าใช้ ให้เลือกโดเมนนี้จากเมนูโดเมน</translation>
    </message>
    <message id="auth.server.error.insecure">
        <source>Only secure (https) addresses are supported.</source>
        <extracomment>A typed server address used plain http</extracomment>
        <translation>รองรับเฉพาะที่อยู่ที่ปลอดภัย (https) เท่านั้น</translation>
    </message>
    <message id="auth.server.error.invalid">
        <source>That isn’t a valid domain. Check it and try again.</source>
        <extracomment>A typed server address could not be used</extracomment>
        <translation>โดเมนไม่ถูกต้อง ตรวจสอบแล้วลองอีกครั้ง</translation>
    </message>
    <message id="auth.server.remove.title">
        <source>Remove “%1”?</source>
        <extracomment>Title of the confirmation before removing a domain. %1 = domain name</extracomment>
        <translation>ลบ “%1” ไหม</translation>
    </message>
    <message id="auth.server.inUse.title">
        <source>“%1” is still in use</source>
        <extracomment>Title shown instead of removing a domain that a signed-in workspace still uses. %1 = domain name</extracomment>
        <translation>“%1” ยังมีการใช้งานอยู่</translation>
    </message>
    <message id="auth.workspaceField.needed">
        <source>This email belongs to more than one workspace. Enter the workspace ID your admin gave you, then click Sign In again.</source>
        <extracomment>Sign-in needs a workspace ID</extracomment>
        <translation>อีเมลนี้อยู่ในพื้นที่ทำงานมากกว่าหนึ่งแห่ง ป้อน ID พื้นที่ทำงานที่ผู้ดูแลให้มา แล้วคลิก ลงชื่อเข้าใช้ อีกครั้ง</translation>
    </message>
    <message id="auth.invalidCredentialsOrWorkspace">
        <source>Incorrect email, password, or workspace ID.</source>
        <extracomment>Sign-in failed with a workspace ID filled in. Must not reveal which part is wrong.</extracomment>
        <translation>อีเมล รหัสผ่าน หรือ ID พื้นที่ทำงานไม่ถูกต้อง</translation>
    </message>
    <message id="Sign in with your workspace account">
        <source>Sign in with your workspace account</source>
        <extracomment>Subtitle of the sign-in screen</extracomment>
        <translation>ลงชื่อเข้าใช้ด้วยบัญชีพื้นที่ทำงานของคุณ</translation>
    </message>
    <message id="auth.storage.retry">
        <source>Try Again</source>
        <extracomment>Button under the message that the saved accounts cannot be read; reads them again</extracomment>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <extracomment>Placeholder of an e-mail field</extracomment>
        <translation>อีเมล</translation>
    </message>
    <message id="Password">
        <source>Password</source>
        <extracomment>Placeholder of the password field</extracomment>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="auth.server.setPassword">
        <source>Set a Password</source>
        <extracomment>Button under the message of an account without a password</extracomment>
        <translation>ตั้งรหัสผ่าน</translation>
    </message>
    <message id="Sign In">
        <source>Sign In</source>
        <extracomment>Button that signs in</extracomment>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message id="Forgot password?">
        <source>Forgot password?</source>
        <extracomment>Button that opens the password reset sheet</extracomment>
        <translation>ลืมรหัสผ่าน?</translation>
    </message>
    <message id="auth.workspaceField.placeholder">
        <source>Workspace</source>
        <extracomment>Placeholder of the workspace ID field on the sign-in screen</extracomment>
        <translation>พื้นที่ทำงาน</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <extracomment>Cancel button
----------
Generic cancel button</extracomment>
        <translation>ยกเลิก</translation>
    </message>
    <message id="auth.workspacePicker.title">
        <source>Choose a Workspace</source>
        <extracomment>Title of the workspace picker</extracomment>
        <translation>เลือกพื้นที่ทำงาน</translation>
    </message>
    <message id="auth.workspacePicker.message">
        <source>This email belongs to more than one workspace. Choose the one you want to open.</source>
        <extracomment>Header of the workspace picker</extracomment>
        <translation>อีเมลนี้อยู่ในพื้นที่ทำงานมากกว่าหนึ่งแห่ง เลือกพื้นที่ทำงานที่ต้องการเปิด</translation>
    </message>
    <message id="auth.workspacePicker.lastUsed">
        <source>Last used</source>
        <extracomment>Tag on the workspace the agent last signed in to</extracomment>
        <translation>ใช้ล่าสุด</translation>
    </message>
    <message id="auth.server.label">
        <source>Domain</source>
        <extracomment>Label of the domain menu</extracomment>
        <translation>โดเมน</translation>
    </message>
    <message id="auth.server.connect.option">
        <source>Connect Domain…</source>
        <extracomment>Menu item that opens the connect-domain sheet</extracomment>
        <translation>เชื่อมต่อโดเมน…</translation>
    </message>
    <message id="auth.server.connect.title">
        <source>Connect Domain</source>
        <extracomment>Title of the connect-domain sheet</extracomment>
        <translation>เชื่อมต่อโดเมน</translation>
    </message>
    <message id="auth.server.connect.checking">
        <source>Checking domain…</source>
        <extracomment>Accessibility label of the spinner while a domain is checked</extracomment>
        <translation>กำลังตรวจสอบโดเมน…</translation>
    </message>
    <message id="auth.server.connect.confirm">
        <source>Connect</source>
        <extracomment>Button that connects the domain</extracomment>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="auth.server.link.caution">
        <source>Only connect it if you trust where this link came from.</source>
        <extracomment>Caution under the question of an add-server link</extracomment>
        <translation>เชื่อมต่อเฉพาะเมื่อคุณเชื่อถือแหล่งที่มาของลิงก์นี้</translation>
    </message>
    <message id="auth.server.connect.domainPlaceholder">
        <source>e.g. help.example.com</source>
        <extracomment>Placeholder of the domain field. Do not translate the example domain.</extracomment>
        <translation>เช่น help.example.com</translation>
    </message>
    <message id="auth.server.connect.nameLabel">
        <source>Name</source>
        <extracomment>Label of the domain&apos;s name field</extracomment>
        <translation>ชื่อ</translation>
    </message>
    <message id="auth.server.connect.namePlaceholder">
        <source>Optional</source>
        <extracomment>Placeholder of the domain&apos;s name field</extracomment>
        <translation>ไม่บังคับ</translation>
    </message>
    <message id="auth.server.connect.footer">
        <source>Enter the domain your workspace admin gave you, or paste a link to it. The name is only shown on this device.</source>
        <extracomment>Footer under the domain fields</extracomment>
        <translation>ป้อนโดเมนที่ผู้ดูแลพื้นที่ทำงานให้มา หรือวางลิงก์ไปยังโดเมนนั้น ชื่อจะแสดงบนอุปกรณ์นี้เท่านั้น</translation>
    </message>
    <message id="Forgot Password">
        <source>Forgot Password</source>
        <extracomment>Title of the password reset sheet</extracomment>
        <translation>ลืมรหัสผ่าน</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Button that closes the password reset sheet
----------
Closes the image viewer</extracomment>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="Enter the email address you use to sign in. We’ll send you a link to set a new password.">
        <source>Enter the email address you use to sign in. We’ll send you a link to set a new password.</source>
        <extracomment>Header of the password reset form</extracomment>
        <translation>ป้อนที่อยู่อีเมลที่คุณใช้ลงชื่อเข้าใช้ เราจะส่งลิงก์สำหรับตั้งรหัสผ่านใหม่ให้คุณ</translation>
    </message>
    <message id="Send Reset Link">
        <source>Send Reset Link</source>
        <extracomment>Button that asks the server to mail a password reset link</extracomment>
        <translation>ส่งลิงก์รีเซ็ต</translation>
    </message>
    <message id="Check your email">
        <source>Check your email</source>
        <extracomment>Header after a password reset link was requested</extracomment>
        <translation>ตรวจสอบอีเมลของคุณ</translation>
    </message>
    <message id="Next steps">
        <source>Next steps</source>
        <extracomment>Title of the steps after a password reset link was requested</extracomment>
        <translation>ขั้นตอนถัดไป</translation>
    </message>
    <message id="Choose a new password there.">
        <source>Choose a new password there.</source>
        <extracomment>Password reset, step 2</extracomment>
        <translation>ตั้งรหัสผ่านใหม่ที่นั่น</translation>
    </message>
    <message id="Come back to this app and sign in with the new password.">
        <source>Come back to this app and sign in with the new password.</source>
        <extracomment>Password reset, step 3</extracomment>
        <translation>กลับมาที่แอปนี้แล้วลงชื่อเข้าใช้ด้วยรหัสผ่านใหม่</translation>
    </message>
    <message id="If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.">
        <source>If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.</source>
        <extracomment>Note after a password reset link was requested</extracomment>
        <translation>หากอีเมลของคุณใช้ในพื้นที่ทำงานมากกว่าหนึ่งแห่ง อีเมลจะมีลิงก์แยกสำหรับแต่ละแห่ง ใช้ลิงก์ของพื้นที่ทำงานที่คุณต้องการลงชื่อเข้าใช้</translation>
    </message>
    <message id="Use a different email">
        <source>Use a different email</source>
        <extracomment>Button back to the password reset form</extracomment>
        <translation>ใช้อีเมลอื่น</translation>
    </message>
    <message id="If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.">
        <source>If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.</source>
        <extracomment>Note on the password reset sheet. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>หากบัญชีของคุณสร้างด้วย Google บัญชีนั้นจะยังไม่มีรหัสผ่าน ส่งลิงก์ไปก่อน แล้วใช้ลิงก์นั้นตั้งรหัสผ่าน จากนั้นลงชื่อเข้าใช้ที่นี่</translation>
    </message>
    <message id="login.legal.prefix">
        <source>By signing in, you agree to our </source>
        <extracomment>Legal notice, part 1 of 5. Keep the trailing space in languages that put spaces between words.</extracomment>
        <translation>การลงชื่อเข้าใช้ถือว่าคุณยอมรับ</translation>
    </message>
    <message id="login.legal.terms">
        <source>Terms of Service</source>
        <extracomment>Legal notice, part 2 of 5: link to the Terms of Service</extracomment>
        <translation>ข้อกำหนดในการให้บริการ</translation>
    </message>
    <message id="login.legal.and">
        <source> and </source>
        <extracomment>Legal notice, part 3 of 5. Keep both spaces in languages that use spaces.</extracomment>
        <translation>และ</translation>
    </message>
    <message id="login.legal.privacy">
        <source>Privacy Policy</source>
        <extracomment>Legal notice, part 4 of 5: link to the Privacy Policy</extracomment>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message id="login.legal.suffix">
        <source>.</source>
        <extracomment>Legal notice, part 5 of 5: the end of the sentence</extracomment>
        <translation>ของเรา</translation>
    </message>
    <message id="auth.server.defaultOption">
        <source>Kestrio (Default)</source>
        <extracomment>The built-in domain in the Domain menu. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>Kestrio (ค่าเริ่มต้น)</translation>
    </message>
    <message id="passwordReset.confirmation">
        <source>If an account exists for %1, we’ve sent a password reset link to that address.</source>
        <extracomment>Shown after requesting a reset. MUST stay conditional so it never reveals whether the account exists. %1 = email entered</extracomment>
        <translation>หากมีบัญชีสำหรับ %1 เราได้ส่งลิงก์รีเซ็ตรหัสผ่านไปยังที่อยู่นั้นแล้ว</translation>
    </message>
    <message id="passwordReset.rateLimited">
        <source>Too many requests. Please wait a moment and try again.</source>
        <extracomment>Password reset rate limited, wait time unknown</extracomment>
        <translation>มีคำขอมากเกินไป โปรดรอสักครู่แล้วลองอีกครั้ง</translation>
    </message>
    <message id="passwordReset.rateLimitedMinute">
        <source>Too many requests. Please try again in about a minute.</source>
        <extracomment>Password reset rate limited for about a minute</extracomment>
        <translation>มีคำขอมากเกินไป โปรดลองอีกครั้งในอีกประมาณหนึ่งนาที</translation>
    </message>
    <message id="passwordReset.rateLimitedMinutes">
        <source>Too many requests. Please try again in about %1 minutes.</source>
        <extracomment>Password reset rate limited. %1 = minutes (always 2 or more)</extracomment>
        <translation>มีคำขอมากเกินไป โปรดลองอีกครั้งในอีกประมาณ %1 นาที</translation>
    </message>
    <message id="passwordReset.invalidToken">
        <source>This reset link is no longer valid. Request a new one.</source>
        <extracomment>Reset link invalid, expired or used</extracomment>
        <translation>ลิงก์รีเซ็ตนี้ใช้ไม่ได้แล้ว โปรดขอลิงก์ใหม่</translation>
    </message>
    <message id="auth.server.error.default">
        <source>That’s the default domain. Choose “Kestrio (Default)” instead.</source>
        <extracomment>The typed address is the built-in domain. The quoted text must match auth.server.defaultOption (the built-in entry of the Domain menu) exactly.</extracomment>
        <translation>นี่คือโดเมนเริ่มต้น โปรดเลือก “Kestrio (ค่าเริ่มต้น)” แทน</translation>
    </message>
    <message id="auth.server.error.unreachable">
        <source>Couldn’t connect to this domain. Check it and your internet connection, then try again.</source>
        <extracomment>The domain did not answer</extracomment>
        <translation>เชื่อมต่อกับโดเมนนี้ไม่ได้ ตรวจสอบโดเมนและการเชื่อมต่ออินเทอร์เน็ต แล้วลองอีกครั้ง</translation>
    </message>
    <message id="auth.server.error.passwordLoginDisabled">
        <source>This domain doesn’t allow signing in to the app with an email and password.</source>
        <extracomment>The domain refuses password sign-in in the app</extracomment>
        <translation>โดเมนนี้ไม่อนุญาตให้ลงชื่อเข้าใช้แอปด้วยอีเมลและรหัสผ่าน</translation>
    </message>
    <message id="auth.server.error.reservedName">
        <source>This name can’t include “Kestrio”. Choose a different name, or leave it empty to use the domain.</source>
        <extracomment>The domain&apos;s name reads as the product&apos;s own domain. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>ชื่อนี้มีคำว่า “Kestrio” ไม่ได้ เลือกชื่ออื่น หรือเว้นว่างไว้เพื่อใช้โดเมน</translation>
    </message>
    <message id="conversation.pin.limit">
        <source>You can pin up to %1 conversations. Unpin one to make room.</source>
        <extracomment>%1 = maximum number of pinned conversations</extracomment>
        <translation>ปักหมุดการสนทนาได้สูงสุด %1 รายการ เลิกปักหมุดหนึ่งรายการเพื่อให้มีที่ว่าง</translation>
    </message>
    <message id="conversation.pin.limitUnknown">
        <source>You&apos;ve pinned as many conversations as you can. Unpin one to make room.</source>
        <extracomment>Pin limit reached, limit unknown</extracomment>
        <translation>คุณปักหมุดการสนทนาครบจำนวนแล้ว เลิกปักหมุดหนึ่งรายการเพื่อให้มีที่ว่าง</translation>
    </message>
    <message id="inbox.filter.everyone">
        <source>Everyone</source>
        <extracomment>Assignment filter: conversations assigned to anyone</extracomment>
        <translation>ทุกคน</translation>
    </message>
    <message id="inbox.filter.assignedToMe">
        <source>Assigned to me</source>
        <extracomment>Assignment filter</extracomment>
        <translation>มอบหมายให้ฉัน</translation>
    </message>
    <message id="inbox.filter.unassigned">
        <source>Unassigned</source>
        <extracomment>Assignment filter: conversations with no assignee</extracomment>
        <translation>ยังไม่มอบหมาย</translation>
    </message>
    <message id="inbox.filter.all">
        <source>All</source>
        <extracomment>Status filter chip: all statuses</extracomment>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="conversation.history.loading">
        <source>Loading earlier messages</source>
        <extracomment>Shown while older messages load</extracomment>
        <translation>กำลังโหลดข้อความก่อนหน้า</translation>
    </message>
    <message id="conversation.history.beginning">
        <source>Beginning of conversation</source>
        <extracomment>Marker at the top of a conversation when there are no older messages</extracomment>
        <translation>จุดเริ่มต้นของการสนทนา</translation>
    </message>
    <message id="conversation.history.failed">
        <source>Couldn&apos;t load earlier messages.</source>
        <extracomment>Older messages failed to load</extracomment>
        <translation>โหลดข้อความก่อนหน้าไม่ได้</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <extracomment>Generic retry button</extracomment>
        <translation>ลองใหม่</translation>
    </message>
    <message id="conversation.typingIndicator">
        <source>Visitor is typing</source>
        <extracomment>What a screen reader says for the dots shown while the visitor types</extracomment>
        <translation>ผู้เยี่ยมชมกำลังพิมพ์</translation>
    </message>
    <message id="notice.dismiss">
        <source>Dismiss</source>
        <extracomment>Screen-reader name of the button that closes a notice</extracomment>
        <translation>ปิด</translation>
    </message>
    <message id="conversation.focus.tooOld">
        <source>That message is older than the 50 most recent ones shown here.</source>
        <extracomment>Jumping to a flagged message that is not among the loaded recent messages</extracomment>
        <translation>ข้อความนั้นเก่ากว่า 50 ข้อความล่าสุดที่แสดงอยู่ที่นี่</translation>
    </message>
    <message id="message.dateDivider.today">
        <source>Today</source>
        <extracomment>Date divider in the conversation for messages sent today</extracomment>
        <translation>วันนี้</translation>
    </message>
    <message id="Copy message">
        <source>Copy message</source>
        <extracomment>Context-menu item that copies a message&apos;s text</extracomment>
        <translation>คัดลอกข้อความ</translation>
    </message>
    <message id="moderation.report.menu">
        <source>Report</source>
        <extracomment>Long-press menu on a visitor message: submenu to report it (reasons follow)</extracomment>
        <translation>รายงาน</translation>
    </message>
    <message id="Delete message">
        <source>Delete message</source>
        <extracomment>Context-menu item that deletes a message for everyone</extracomment>
        <translation>ลบข้อความ</translation>
    </message>
    <message id="composer.internalNote.toggle">
        <source>Internal note</source>
        <extracomment>Composer chip that switches between a public reply and an internal note</extracomment>
        <translation>โน้ตภายใน</translation>
    </message>
    <message id="composer.placeholder.internalNote">
        <source>Write an internal note…</source>
        <extracomment>Composer placeholder in internal note mode</extracomment>
        <translation>เขียนโน้ตภายใน…</translation>
    </message>
    <message id="composer.placeholder.reply">
        <source>Write a reply…</source>
        <extracomment>Composer placeholder</extracomment>
        <translation>เขียนคำตอบ…</translation>
    </message>
    <message id="composer.internalNote.banner">
        <source>Internal note — the customer won’t see this</source>
        <extracomment>Shown inside the composer while internal note mode is on</extracomment>
        <translation>โน้ตภายใน — ลูกค้าจะไม่เห็น</translation>
    </message>
    <message id="composer.send">
        <source>Send</source>
        <extracomment>Spoken name of the composer&apos;s send button</extracomment>
        <translation>ส่ง</translation>
    </message>
    <message id="Inbox">
        <source>Inbox</source>
        <translation>กล่องข้อความ</translation>
    </message>
    <message id="Assigned to">
        <source>Assigned to</source>
        <translation>มอบหมายให้</translation>
    </message>
    <message id="Clear filters">
        <source>Clear filters</source>
        <translation>ล้างตัวกรอง</translation>
    </message>
    <message id="Search name, email, or message">
        <source>Search name, email, or message</source>
        <translation>ค้นหาชื่อ อีเมล หรือข้อความ</translation>
    </message>
    <message id="conversation.pin.pin">
        <source>Pin</source>
        <extracomment>Pin a conversation to the top of the inbox</extracomment>
        <translation>ปักหมุด</translation>
    </message>
    <message id="conversation.pin.unpin">
        <source>Unpin</source>
        <extracomment>Unpin a conversation</extracomment>
        <translation>เลิกปักหมุด</translation>
    </message>
    <message id="Resolve">
        <source>Resolve</source>
        <translation>แก้ไขเสร็จ</translation>
    </message>
    <message id="Something went wrong">
        <source>Something went wrong</source>
        <translation>เกิดข้อผิดพลาด</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>ยังไม่อ่าน</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message id="inbox.noMessageContent">
        <source>(No message content)</source>
        <extracomment>Inbox row preview when the last message has no text</extracomment>
        <translation>(ไม่มีเนื้อหาข้อความ)</translation>
    </message>
    <message id="AI">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="conversation.pin.a11y">
        <source>Pinned</source>
        <extracomment>Screen reader: this conversation is pinned</extracomment>
        <translation>ปักหมุดแล้ว</translation>
    </message>
    <message id="conversation.rating.a11y">
        <source>Rated %1 out of 5</source>
        <extracomment>Screen reader: the visitor&apos;s rating. %1 = the score</extracomment>
        <translation>ได้คะแนน %1 จาก 5</translation>
    </message>
    <message id="conversation.pin.section">
        <source>Pinned</source>
        <extracomment>Inbox section header for pinned conversations</extracomment>
        <translation>ปักหมุดแล้ว</translation>
    </message>
    <message id="conversation.pin.otherSection">
        <source>Conversations</source>
        <extracomment>Inbox section header for the non-pinned conversations</extracomment>
        <translation>การสนทนา</translation>
    </message>
    <message id="inbox.empty">
        <source>No conversations yet</source>
        <extracomment>Inbox empty state</extracomment>
        <translation>ยังไม่มีการสนทนา</translation>
    </message>
    <message id="inbox.emptyFiltered">
        <source>No conversations match these filters</source>
        <extracomment>Inbox empty state with filters applied</extracomment>
        <translation>ไม่มีการสนทนาที่ตรงกับตัวกรองเหล่านี้</translation>
    </message>
    <message id="Reload">
        <source>Reload</source>
        <extracomment>Button that loads a conversation again after it failed to load</extracomment>
        <translation>โหลดใหม่</translation>
    </message>
    <message id="inbox.split.placeholder">
        <source>Select a conversation</source>
        <extracomment>Shown in the right column of the inbox when no conversation is selected</extracomment>
        <translation>เลือกการสนทนา</translation>
    </message>
    <message id="inbox.more.a11y">
        <source>More</source>
        <extracomment>Screen reader: the inbox&apos;s menu of further actions</extracomment>
        <translation>เพิ่มเติม</translation>
    </message>
    <message id="bulkResolve.menuTitle">
        <source>Resolve All Conversations…</source>
        <extracomment>Inbox menu item that resolves every unresolved conversation in the workspace</extracomment>
        <translation>ทำเครื่องหมายทุกการสนทนาว่าแก้ไขแล้ว…</translation>
    </message>
    <message id="bulkResolve.confirmTitle">
        <source>Mark all conversations as resolved?</source>
        <extracomment>Confirmation title for bulk resolve</extracomment>
        <translation>ทำเครื่องหมายทุกการสนทนาว่าแก้ไขแล้วไหม</translation>
    </message>
    <message id="bulkResolve.confirmMessage">
        <source>This resolves every unresolved conversation in the whole workspace — not just the ones your filters are showing right now. Those visitors&apos; ongoing chats will end too, and this can&apos;t be undone in one click.</source>
        <extracomment>Bulk resolve warning. Must make clear that the scope is the whole workspace, not the current filter.</extracomment>
        <translation>การดำเนินการนี้จะปิดทุกการสนทนาที่ยังไม่แก้ไขในพื้นที่ทำงานทั้งหมด ไม่ใช่เฉพาะที่ตัวกรองแสดงอยู่ตอนนี้ แชตที่กำลังดำเนินอยู่กับผู้เยี่ยมชมเหล่านั้นจะสิ้นสุดด้วย และย้อนกลับด้วยการคลิกครั้งเดียวไม่ได้</translation>
    </message>
    <message id="bulkResolve.confirmButton">
        <source>Resolve All</source>
        <extracomment>Destructive confirm button for bulk resolve</extracomment>
        <translation>แก้ไขเสร็จทั้งหมด</translation>
    </message>
    <message id="common.done">
        <source>Done</source>
        <extracomment>Generic done button</extracomment>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentView">
        <source>%1 asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: an agent sent the visitor a rating card. %1 = agent name. Agent&apos;s point of view (not &apos;you&apos;).</extracomment>
        <translation>%1 ขอให้ผู้เยี่ยมชมให้คะแนนแชตนี้</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentViewNoName">
        <source>Asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: the visitor was sent a rating card (sent automatically, or agent name unknown)</extracomment>
        <translation>ขอให้ผู้เยี่ยมชมให้คะแนนแชตนี้แล้ว</translation>
    </message>
    <message id="systemEvent.visitorEnded">
        <source>The visitor ended the conversation</source>
        <extracomment>System event (platform template visitor_ended)</extracomment>
        <translation>ผู้เยี่ยมชมสิ้นสุดการสนทนา</translation>
    </message>
    <message id="systemEvent.conversationRated">
        <source>The visitor ended the conversation and rated it</source>
        <extracomment>System event (platform template conversation_rated) without the stars; the stars follow after a space</extracomment>
        <translation>ผู้เยี่ยมชมสิ้นสุดการสนทนาและให้คะแนน</translation>
    </message>
    <message id="systemEvent.visitorRated">
        <source>The visitor rated the conversation</source>
        <extracomment>System event: rating received but the score could not be read</extracomment>
        <translation>ผู้เยี่ยมชมให้คะแนนการสนทนา</translation>
    </message>
    <message id="systemEvent.ratingCardDismissed">
        <source>Visitor chose to keep chatting (not rated)</source>
        <extracomment>System event (platform template rating_card_dismissed)</extracomment>
        <translation>ผู้เยี่ยมชมเลือกแชตต่อ (ไม่ได้ให้คะแนน)</translation>
    </message>
    <message id="saved.status.todo">
        <source>To do</source>
        <extracomment>Status of a flagged message (follow-up to-do), not a conversation status</extracomment>
        <translation>ต้องทำ</translation>
    </message>
    <message id="saved.status.done">
        <source>Done</source>
        <extracomment>Status of a flagged message: follow-up completed</extracomment>
        <translation>เสร็จแล้ว</translation>
    </message>
    <message id="message.translate.rateLimited">
        <source>Too many translations at once. Try again in a minute.</source>
        <extracomment>Translation rate limited, no wait time known</extracomment>
        <translation>มีการแปลพร้อมกันมากเกินไป ลองอีกครั้งในอีกหนึ่งนาที</translation>
    </message>
    <message id="message.translate.rateLimitedSeconds">
        <source>Too many translations at once. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>มีการแปลพร้อมกันมากเกินไป ลองอีกครั้งใน %1 วินาที</translation>
    </message>
    <message id="message.audio.a11yDuration">
        <source>Voice message, %1</source>
        <extracomment>VoiceOver label of a voice message. %1 = duration, e.g. 0:42</extracomment>
        <translation>ข้อความเสียง %1</translation>
    </message>
    <message id="message.audio.a11yName">
        <source>Voice message %1</source>
        <extracomment>VoiceOver label of a voice message without known duration. %1 = file name</extracomment>
        <translation>ข้อความเสียง %1</translation>
    </message>
    <message id="message.translate.unavailable">
        <source>Translation isn&apos;t available right now. Try again later.</source>
        <extracomment>Translation service unavailable</extracomment>
        <translation>ขณะนี้ใช้การแปลไม่ได้ ลองอีกครั้งภายหลัง</translation>
    </message>
    <message id="message.translate.notFound">
        <source>This message no longer exists.</source>
        <extracomment>Message to translate was deleted</extracomment>
        <translation>ข้อความนี้ไม่มีอยู่แล้ว</translation>
    </message>
    <message id="message.translate.unsupportedLocale">
        <source>Translation into this language isn&apos;t supported.</source>
        <extracomment>Target language not supported</extracomment>
        <translation>ไม่รองรับการแปลเป็นภาษานี้</translation>
    </message>
    <message id="message.translate.tooLong">
        <source>This message is too long to translate.</source>
        <extracomment>Message too long to translate</extracomment>
        <translation>ข้อความนี้ยาวเกินกว่าจะแปลได้</translation>
    </message>
    <message id="message.translate.failed">
        <source>Couldn&apos;t translate this message. Try again.</source>
        <extracomment>Translation failed</extracomment>
        <translation>แปลข้อความนี้ไม่ได้ ลองอีกครั้ง</translation>
    </message>
    <message id="message.receipt.read">
        <source>Read</source>
        <extracomment>Read receipt under an outgoing message: the visitor has read it</extracomment>
        <translation>อ่านแล้ว</translation>
    </message>
    <message id="message.receipt.delivered">
        <source>Delivered</source>
        <extracomment>Read receipt under an outgoing message: delivered to the visitor</extracomment>
        <translation>ส่งถึงแล้ว</translation>
    </message>
    <message id="message.meta.visitor">
        <source>Visitor</source>
        <extracomment>Prefix before the time under a visitor&apos;s message, e.g. &apos;Visitor · 3h&apos;</extracomment>
        <translation>ผู้เยี่ยมชม</translation>
    </message>
    <message id="message.meta.internalNote">
        <source>Internal note</source>
        <extracomment>Prefix before the time under an internal note, e.g. &apos;Internal note · 3h&apos;</extracomment>
        <translation>โน้ตภายใน</translation>
    </message>
    <message id="message.origin.system">
        <source>System</source>
        <extracomment>Badge on a message sent by the system</extracomment>
        <translation>ระบบ</translation>
    </message>
    <message id="moderation.report.harassment">
        <source>Harassment or Abuse</source>
        <extracomment>Report reason: harassment or abusive language</extracomment>
        <translation>การคุกคามหรือการใช้คำหยาบ</translation>
    </message>
    <message id="moderation.report.spam">
        <source>Spam</source>
        <extracomment>Report reason: spam</extracomment>
        <translation>สแปม</translation>
    </message>
    <message id="moderation.report.inappropriate">
        <source>Inappropriate Content</source>
        <extracomment>Report reason: inappropriate or offensive content</extracomment>
        <translation>เนื้อหาไม่เหมาะสม</translation>
    </message>
    <message id="moderation.report.other">
        <source>Other</source>
        <extracomment>Report reason: anything else</extracomment>
        <translation>อื่นๆ</translation>
    </message>
    <message id="composer.reply.attachmentOnly">
        <source>Attachment</source>
        <extracomment>Quote preview when the quoted message has no text (attachment only)</extracomment>
        <translation>ไฟล์แนบ</translation>
    </message>
    <message id="conversation.anonymousVisitor">
        <source>Anonymous Visitor</source>
        <extracomment>Fallback name for a visitor without name or email</extracomment>
        <translation>ผู้เยี่ยมชมนิรนาม</translation>
    </message>
    <message id="bulkResolve.doneNone">
        <source>No conversations needed resolving.</source>
        <extracomment>Bulk resolve result: nothing to resolve</extracomment>
        <translation>ไม่มีการสนทนาที่ต้องแก้ไข</translation>
    </message>
    <message id="bulkResolve.done">
        <source>Marked %1 conversations as resolved.</source>
        <extracomment>Bulk resolve result. %1 = number of conversations resolved</extracomment>
        <translation>ทำเครื่องหมาย %1 การสนทนาว่าแก้ไขแล้ว</translation>
    </message>
    <message id="alert.unavailable.title">
        <source>Can&apos;t do that yet</source>
        <extracomment>Alert title when the workspace does not allow this action; retrying won&apos;t help</extracomment>
        <translation>ยังทำรายการนี้ไม่ได้</translation>
    </message>
    <message id="common.gotIt">
        <source>Got it</source>
        <extracomment>Acknowledge button on an informational alert</extracomment>
        <translation>รับทราบ</translation>
    </message>
    <message id="alert.failure.title">
        <source>Something went wrong</source>
        <extracomment>Alert title when an action failed and may be retried</extracomment>
        <translation>เกิดข้อผิดพลาด</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <extracomment>Generic OK button</extracomment>
        <translation>ตกลง</translation>
    </message>
    <message id="conversation.notice.statusChanged">
        <source>Marked as %1.</source>
        <extracomment>Toast after changing status. %1 = status name (Open, Pending, Resolved, Snoozed)</extracomment>
        <translation>ทำเครื่องหมายเป็น %1 แล้ว</translation>
    </message>
    <message id="conversation.notice.aiOff">
        <source>AI auto-handling is now off for this conversation.</source>
        <extracomment>Toast after the agent&apos;s reply took the conversation over from the AI</extracomment>
        <translation>ปิดการจัดการอัตโนมัติด้วย AI สำหรับการสนทนานี้แล้ว</translation>
    </message>
    <message id="conversation.notice.assigned">
        <source>Assigned to %1.</source>
        <extracomment>Toast after assigning. %1 = teammate name</extracomment>
        <translation>มอบหมายให้ %1 แล้ว</translation>
    </message>
    <message id="conversation.notice.unassigned">
        <source>Unassigned.</source>
        <extracomment>Toast after removing the assignee</extracomment>
        <translation>ยกเลิกการมอบหมายแล้ว</translation>
    </message>
    <message id="conversation.notice.aiResumed">
        <source>AI is handling this conversation again. New messages get an AI reply first.</source>
        <extracomment>Toast after resuming AI handling</extracomment>
        <translation>AI กลับมาจัดการการสนทนานี้แล้ว ข้อความใหม่จะได้รับคำตอบจาก AI ก่อน</translation>
    </message>
    <message id="composer.reply.quoteRejectedNotFound">
        <source>The message you quoted was deleted or isn’t part of this conversation. The quote was removed — click Send again.</source>
        <extracomment>Server rejected the reply because the quoted message no longer exists</extracomment>
        <translation>ข้อความที่คุณอ้างอิงถูกลบหรือไม่ได้อยู่ในการสนทนานี้ นำการอ้างอิงออกแล้ว โปรดคลิก ส่ง อีกครั้ง</translation>
    </message>
    <message id="composer.reply.quoteRejectedInternal">
        <source>Internal notes can only be quoted in another internal note. The quote was removed — click Send again.</source>
        <extracomment>Server rejected a public reply quoting an internal note</extracomment>
        <translation>อ้างอิงโน้ตภายในได้เฉพาะในโน้ตภายในอื่นเท่านั้น นำการอ้างอิงออกแล้ว โปรดคลิก ส่ง อีกครั้ง</translation>
    </message>
    <message id="rating.card.sent">
        <source>Rating card sent.</source>
        <extracomment>Toast after sending a rating card</extracomment>
        <translation>ส่งการ์ดให้คะแนนแล้ว</translation>
    </message>
    <message id="rating.card.platformDisabled">
        <source>Ratings are turned off for this platform.</source>
        <extracomment>Rating cards are disabled platform-wide</extracomment>
        <translation>การให้คะแนนปิดอยู่สำหรับแพลตฟอร์มนี้</translation>
    </message>
    <message id="neutral.ratingsTurnedOff">
        <source>Customer ratings are turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>CSAT ratings disabled by the workspace</extracomment>
        <translation>การให้คะแนนจากลูกค้าปิดอยู่สำหรับพื้นที่ทำงานนี้ โปรดติดต่อผู้ดูแลพื้นที่ทำงาน</translation>
    </message>
    <message id="neutral.agentRatingCardsNotAllowed">
        <source>This workspace doesn’t allow agents to send rating cards. Ask your workspace admin.</source>
        <extracomment>Agents may not send rating cards in this workspace</extracomment>
        <translation>พื้นที่ทำงานนี้ไม่อนุญาตให้เจ้าหน้าที่ส่งการ์ดให้คะแนน โปรดติดต่อผู้ดูแลพื้นที่ทำงาน</translation>
    </message>
    <message id="rating.card.alreadyRequested">
        <source>A rating card has already been sent for this conversation. Wait for the visitor to respond.</source>
        <extracomment>Cannot send rating card: one is pending</extracomment>
        <translation>ส่งการ์ดให้คะแนนสำหรับการสนทนานี้ไปแล้ว โปรดรอให้ผู้เยี่ยมชมตอบกลับ</translation>
    </message>
    <message id="rating.card.alreadyRated">
        <source>The visitor has already rated this conversation.</source>
        <extracomment>Cannot send rating card: already rated</extracomment>
        <translation>ผู้เยี่ยมชมให้คะแนนการสนทนานี้แล้ว</translation>
    </message>
    <message id="rating.card.alreadyEnded">
        <source>The visitor already ended this conversation, so a rating card can’t be sent.</source>
        <extracomment>Cannot send rating card: visitor ended the chat</extracomment>
        <translation>ผู้เยี่ยมชมสิ้นสุดการสนทนานี้แล้ว จึงส่งการ์ดให้คะแนนไม่ได้</translation>
    </message>
    <message id="rating.card.conversationResolved">
        <source>This conversation is resolved, so the visitor can’t see a rating card anymore.</source>
        <extracomment>Cannot send rating card: conversation resolved</extracomment>
        <translation>การสนทนานี้แก้ไขแล้ว ผู้เยี่ยมชมจึงไม่เห็นการ์ดให้คะแนนอีก</translation>
    </message>
    <message id="conversation.gapFill.gap">
        <source>This conversation got busy while the app was in the background — some messages in between aren&apos;t shown here.</source>
        <extracomment>Notice after returning from background when too many messages arrived to backfill</extracomment>
        <translation>การสนทนานี้มีข้อความมากขณะที่แอปทำงานในเบื้องหลัง ข้อความบางส่วนระหว่างนั้นจึงไม่แสดงที่นี่</translation>
    </message>
    <message id="saved.notice.flagged">
        <source>Flagged for follow-up. It&apos;s now in Flagged messages.</source>
        <extracomment>Toast after flagging a message for follow-up</extracomment>
        <translation>ติดธงเพื่อติดตามแล้ว ตอนนี้ข้อความอยู่ใน ข้อความที่ติดธง</translation>
    </message>
    <message id="saved.notice.unflagged">
        <source>Flag removed.</source>
        <extracomment>Toast after removing a flag</extracomment>
        <translation>นำธงออกแล้ว</translation>
    </message>
    <message id="saved.notice.unflaggedByToggle">
        <source>Someone had already flagged this message, so your click removed that flag. Click Flag again to put it back.</source>
        <extracomment>The server toggled off an existing flag set by someone else</extracomment>
        <translation>มีผู้อื่นติดธงข้อความนี้ไว้แล้ว การคลิกของคุณจึงนำธงนั้นออก คลิก ติดธง อีกครั้งเพื่อใส่กลับ</translation>
    </message>
    <message id="conversation.loadFailed">
        <source>Couldn’t load this conversation</source>
        <extracomment>Conversation failed to load</extracomment>
        <translation>โหลดการสนทนานี้ไม่ได้</translation>
    </message>
    <message id="message.file.openA11ySized">
        <source>File %1, %2. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. First %1 = file name, second %2 = size</extracomment>
        <translation>ไฟล์ %1, %2 คลิกเพื่อเปิด</translation>
    </message>
    <message id="message.file.openA11y">
        <source>File %1. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. %1 = file name</extracomment>
        <translation>ไฟล์ %1 คลิกเพื่อเปิด</translation>
    </message>
    <message id="message.video.playA11yDuration">
        <source>Video %1, %2. Click to play.</source>
        <extracomment>Screen-reader label of a video. First %1 = file name, second %2 = duration</extracomment>
        <translation>วิดีโอ %1, %2 คลิกเพื่อเล่น</translation>
    </message>
    <message id="message.video.playA11y">
        <source>Video %1. Click to play.</source>
        <extracomment>Screen-reader label of a video. %1 = file name</extracomment>
        <translation>วิดีโอ %1 คลิกเพื่อเล่น</translation>
    </message>
    <message id="composer.sender.customer">
        <source>Customer</source>
        <extracomment>Sender name of a quoted customer message</extracomment>
        <translation>ลูกค้า</translation>
    </message>
    <message id="composer.sender.agent">
        <source>Agent</source>
        <extracomment>Sender name of a quoted agent message</extracomment>
        <translation>เจ้าหน้าที่</translation>
    </message>
    <message id="composer.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender name of a quoted AI message</extracomment>
        <translation>ผู้ช่วย AI</translation>
    </message>
    <message id="composer.sender.system">
        <source>System</source>
        <extracomment>Sender name of a quoted system message</extracomment>
        <translation>ระบบ</translation>
    </message>
    <message id="composer.reply.quotingA11y">
        <source>Quoting %1: %2</source>
        <extracomment>Screen reader label of the quote preview. %1 = sender, %2 = quoted text</extracomment>
        <translation>อ้างอิง %1: %2</translation>
    </message>
    <message id="Open the email and click the reset link. It opens in your browser.">
        <source>Open the email and click the reset link. It opens in your browser.</source>
        <extracomment>Password reset, step 1</extracomment>
        <translation>เปิดอีเมลแล้วคลิกลิงก์รีเซ็ต ลิงก์จะเปิดในเบราว์เซอร์</translation>
    </message>
    <message id="composer.attach.tooMany" numerus="yes">
        <source>You can attach up to %n files per message.</source>
        <extracomment>%n = maximum number of attachments per message</extracomment>
        <translation>
            <numerusform>แนบไฟล์ได้สูงสุด %n ไฟล์ต่อข้อความ</numerusform>
        </translation>
    </message>
    <message id="composer.attach.partiallyAdded">
        <source>Only the first %1 of %2 files were added — a message can carry at most %3 files.</source>
        <extracomment>%1 = files added, %2 = files selected, %3 = per-message maximum</extracomment>
        <translation>เพิ่มได้เพียง %1 ไฟล์แรกจาก %2 ไฟล์ — ข้อความหนึ่งแนบไฟล์ได้สูงสุด %3 ไฟล์</translation>
    </message>
    <message id="composer.attach.supportedKinds">
        <source>You can send images, videos, audio, PDF, Word, Excel, text, CSV and ZIP files.</source>
        <extracomment>List of file kinds that can be sent</extracomment>
        <translation>ส่งได้เฉพาะรูปภาพ วิดีโอ เสียง PDF, Word, Excel, ข้อความ, CSV และ ZIP</translation>
    </message>
    <message id="composer.attach.unsupported">
        <source>“%1” can’t be sent — this file type isn’t supported. %2</source>
        <extracomment>%1 = file name, %2 = the sentence listing supported file kinds</extracomment>
        <translation>ส่ง “%1” ไม่ได้ — ไม่รองรับไฟล์ประเภทนี้ %2</translation>
    </message>
    <message id="composer.attach.empty">
        <source>“%1” is empty (0 bytes) and can’t be sent.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>“%1” ว่างเปล่า (0 ไบต์) จึงส่งไม่ได้</translation>
    </message>
    <message id="composer.attach.tooLarge">
        <source>“%1” is %2. The maximum for this kind of file is %3.</source>
        <extracomment>File too large. %1 = file name, %2 = its size (e.g. 30 MB), %3 = size limit</extracomment>
        <translation>“%1” มีขนาด %2 ขนาดสูงสุดของไฟล์ประเภทนี้คือ %3</translation>
    </message>
    <message id="composer.attach.moreSkipped" numerus="yes">
        <source>%n more files were also skipped.</source>
        <extracomment>Appended after a file problem when more files were skipped. %n = number of other skipped files</extracomment>
        <translation>
            <numerusform>ข้ามไฟล์อื่นอีก %n ไฟล์ด้วย</numerusform>
        </translation>
    </message>
    <message id="composer.attach.unreadable">
        <source>Couldn’t read “%1”. Try choosing it again.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>อ่าน “%1” ไม่ได้ ลองเลือกไฟล์อีกครั้ง</translation>
    </message>
    <message id="composer.quickReplies.noneFound">
        <source>No quick replies found.</source>
        <extracomment>Quick replies search returned nothing (empty query)</extracomment>
        <translation>ไม่พบการตอบกลับด่วน</translation>
    </message>
    <message id="composer.quickReplies.noMatch">
        <source>No quick replies match “%1”.</source>
        <extracomment>Quick replies search returned nothing. %1 = search text</extracomment>
        <translation>ไม่มีการตอบกลับด่วนที่ตรงกับ “%1”</translation>
    </message>
    <message id="composer.quickReplies.insertA11y">
        <source>Insert quick reply %1</source>
        <extracomment>Screen reader label of a quick reply row. %1 = quick reply title or shortcut</extracomment>
        <translation>แทรกการตอบกลับด่วน %1</translation>
    </message>
    <message id="language.zhHans">
        <source>Chinese (Simplified)</source>
        <extracomment>Language name for Simplified Chinese</extracomment>
        <translation>จีน (ตัวย่อ)</translation>
    </message>
    <message id="language.zhHant">
        <source>Chinese (Traditional)</source>
        <extracomment>Language name for Traditional Chinese</extracomment>
        <translation>จีน (ตัวเต็ม)</translation>
    </message>
    <message id="composer.translate.sameLanguage">
        <source>Your draft is already in %1.</source>
        <extracomment>%1 = language name, e.g. Spanish</extracomment>
        <translation>ฉบับร่างของคุณเป็นภาษา%1อยู่แล้ว</translation>
    </message>
    <message id="composer.translate.tooLong">
        <source>This draft is too long to translate (the limit is %1 characters).</source>
        <extracomment>%1 = character limit, already formatted (e.g. 5,000)</extracomment>
        <translation>ฉบับร่างยาวเกินกว่าจะแปลได้ (จำกัด %1 อักขระ)</translation>
    </message>
    <message id="composer.translate.translatedTo">
        <source>Translated to %1</source>
        <extracomment>Shown after the draft was translated. %1 = language name</extracomment>
        <translation>แปลเป็นภาษา%1แล้ว</translation>
    </message>
    <message id="composer.translate.languageA11y">
        <source>Translation language: %1</source>
        <extracomment>Screen reader label of the target language menu next to Translate. %1 = language name</extracomment>
        <translation>ภาษาที่จะแปล: %1</translation>
    </message>
    <message id="composer.translate.customerLanguage">
        <source>%1 · customer’s language</source>
        <extracomment>Language menu item for the language the customer is using. %1 = language name</extracomment>
        <translation>%1 · ภาษาของลูกค้า</translation>
    </message>
    <message id="composer.translate.a11y">
        <source>Translate draft</source>
        <extracomment>Screen reader label of the Translate button when the target language is unknown</extracomment>
        <translation>แปลฉบับร่าง</translation>
    </message>
    <message id="composer.translate.a11yTo">
        <source>Translate draft to %1</source>
        <extracomment>Screen reader label of the Translate button. %1 = language name</extracomment>
        <translation>แปลฉบับร่างเป็นภาษา%1</translation>
    </message>
    <message id="composer.reply.replyingTo">
        <source>Replying to %1</source>
        <extracomment>Composer banner while quoting. %1 = sender of the quoted message (e.g. Customer)</extracomment>
        <translation>กำลังตอบกลับ %1</translation>
    </message>
    <message id="saved.flaggedBadge">
        <source>Flagged</source>
        <extracomment>Small label under a flagged message without a note</extracomment>
        <translation>ติดธงแล้ว</translation>
    </message>
    <message id="composer.reply.menuItem">
        <source>Reply</source>
        <extracomment>Message context menu item: reply quoting this message</extracomment>
        <translation>ตอบกลับ</translation>
    </message>
    <message id="Remove flag">
        <source>Remove flag</source>
        <extracomment>Message context menu item that removes the message&apos;s follow-up flag</extracomment>
        <translation>เอาธงออก</translation>
    </message>
    <message id="Flag for follow-up">
        <source>Flag for follow-up</source>
        <extracomment>Message context menu item that flags the message for follow-up</extracomment>
        <translation>ติดธงเพื่อติดตาม</translation>
    </message>
    <message id="Edit note">
        <source>Edit note</source>
        <extracomment>Message context menu item that edits the note of the message&apos;s flag</extracomment>
        <translation>แก้ไขโน้ต</translation>
    </message>
    <message id="Add note">
        <source>Add note</source>
        <extracomment>Message context menu item that adds a note to the message&apos;s flag</extracomment>
        <translation>เพิ่มโน้ต</translation>
    </message>
    <message id="composer.reply.cancel">
        <source>Cancel reply</source>
        <extracomment>Button that removes the quoted message from the composer</extracomment>
        <translation>ยกเลิกการตอบกลับ</translation>
    </message>
    <message id="message.origin.aiReply">
        <source>AI reply</source>
        <extracomment>Badge on a message written by the AI (not a canned auto-reply)</extracomment>
        <translation>คำตอบจาก AI</translation>
    </message>
    <message id="message.origin.keywordAuto">
        <source>Keyword auto-reply</source>
        <extracomment>Badge on a canned reply sent because a keyword rule matched</extracomment>
        <translation>ตอบกลับอัตโนมัติตามคีย์เวิร์ด</translation>
    </message>
    <message id="message.origin.offlineAuto">
        <source>Auto-reply · After hours</source>
        <extracomment>Badge on a canned reply sent outside business hours</extracomment>
        <translation>ตอบกลับอัตโนมัติ · นอกเวลาทำการ</translation>
    </message>
    <message id="message.origin.faqAuto">
        <source>FAQ auto-reply</source>
        <extracomment>Badge on a canned reply sent because the visitor tapped an FAQ</extracomment>
        <translation>ตอบกลับอัตโนมัติจาก FAQ</translation>
    </message>
    <message id="message.origin.humanAgent">
        <source>Human agent</source>
        <extracomment>Badge on a message written by a human support agent</extracomment>
        <translation>เจ้าหน้าที่</translation>
    </message>
    <message id="message.aiSkip.keywordReplied">
        <source>AI skipped · keyword rule</source>
        <extracomment>Small tag under a visitor message: a keyword rule matched, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI ข้าม · กฎคีย์เวิร์ด</translation>
    </message>
    <message id="message.aiSkip.offlineReplied">
        <source>AI skipped · after hours</source>
        <extracomment>Small tag under a visitor message: outside business hours, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI ข้าม · นอกเวลาทำการ</translation>
    </message>
    <message id="message.aiSkip.keywordSilent">
        <source>AI skipped, nothing sent · keyword rule</source>
        <extracomment>Warning tag under a visitor message: a keyword rule matched, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI ข้าม ไม่มีการส่งข้อความ · กฎคีย์เวิร์ด</translation>
    </message>
    <message id="message.aiSkip.offlineSilent">
        <source>AI skipped, nothing sent · after hours</source>
        <extracomment>Warning tag under a visitor message: outside business hours, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI ข้าม ไม่มีการส่งข้อความ · นอกเวลาทำการ</translation>
    </message>
    <message id="message.aiSkip.duplicateAiRan">
        <source>Keyword reply not repeated · answered by AI</source>
        <extracomment>Tag under a visitor message: the keyword reply was just sent so it was not repeated; the AI answered instead</extracomment>
        <translation>ไม่ส่งคำตอบคีย์เวิร์ดซ้ำ · AI ตอบแทน</translation>
    </message>
    <message id="message.aiSkip.detail.duplicateAiRan">
        <source>The same keyword reply had just been sent, so it was not repeated; this message was handed to the AI instead.</source>
        <extracomment>Explanation shown after clicking the &apos;answered by AI&apos; tag under a visitor message</extracomment>
        <translation>เพิ่งส่งคำตอบคีย์เวิร์ดเดียวกันไป จึงไม่ส่งซ้ำ ข้อความนี้ถูกส่งต่อให้ AI แทน</translation>
    </message>
    <message id="message.aiSkip.detail.silent">
        <source>The auto-reply was suppressed as a duplicate, so the visitor received no reply at all.</source>
        <extracomment>Explanation shown after clicking the &apos;nothing sent&apos; tag under a visitor message</extracomment>
        <translation>การตอบกลับอัตโนมัติถูกระงับเพราะซ้ำ ผู้เยี่ยมชมจึงไม่ได้รับคำตอบใดเลย</translation>
    </message>
    <message id="message.aiSkip.detail.rule">
        <source>Matched rule %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = keyword rule id</extracomment>
        <translation>กฎที่ตรงกัน %1</translation>
    </message>
    <message id="message.aiSkip.detail.at">
        <source>Recorded %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = date and time the skip was recorded</extracomment>
        <translation>บันทึกเมื่อ %1</translation>
    </message>
    <message id="conversation.actions.a11y">
        <source>Conversation actions</source>
        <extracomment>Screen reader: the conversation&apos;s menu of actions</extracomment>
        <translation>การทำงานกับบทสนทนา</translation>
    </message>
    <message id="Internal note">
        <source>Internal note</source>
        <extracomment>Conversation ⋯ menu switch between a public reply and an internal note</extracomment>
        <translation>โน้ตภายใน</translation>
    </message>
    <message id="Change status">
        <source>Change status</source>
        <extracomment>Conversation ⋯ menu: submenu of the statuses</extracomment>
        <translation>เปลี่ยนสถานะ</translation>
    </message>
    <message id="Assign to…">
        <source>Assign to…</source>
        <extracomment>Conversation ⋯ menu: submenu of the teammates to assign</extracomment>
        <translation>มอบหมายให้…</translation>
    </message>
    <message id="Couldn't load team members">
        <source>Couldn&apos;t load team members</source>
        <extracomment>Assign submenu when the team list is empty or could not be loaded</extracomment>
        <translation>โหลดสมาชิกทีมไม่ได้</translation>
    </message>
    <message id="Unassigned">
        <source>Unassigned</source>
        <extracomment>Assign submenu: the conversation has no assignee</extracomment>
        <translation>ยังไม่มอบหมาย</translation>
    </message>
    <message id="Unassign">
        <source>Unassign</source>
        <extracomment>Assign submenu: removes the assignee</extracomment>
        <translation>ยกเลิกการมอบหมาย</translation>
    </message>
    <message id="Resume AI handling">
        <source>Resume AI handling</source>
        <extracomment>Conversation ⋯ menu: hands the conversation back to the AI</extracomment>
        <translation>ให้ AI ดูแลต่อ</translation>
    </message>
    <message id="Send rating card">
        <source>Send rating card</source>
        <extracomment>Conversation ⋯ menu: asks the visitor for a satisfaction rating</extracomment>
        <translation>ส่งการ์ดให้คะแนน</translation>
    </message>
    <message id="conversation.rename.menu">
        <source>Rename…</source>
        <extracomment>Menu item that opens the rename conversation sheet</extracomment>
        <translation>เปลี่ยนชื่อ…</translation>
    </message>
    <message id="Visitor details">
        <source>Visitor details</source>
        <extracomment>Conversation ⋯ menu: opens the visitor&apos;s profile</extracomment>
        <translation>รายละเอียดผู้เยี่ยมชม</translation>
    </message>
    <message id="moderation.menu.block">
        <source>Block Visitor…</source>
        <extracomment>Conversation ⋯ menu item that blocks the visitor (opens a confirmation)</extracomment>
        <translation>บล็อกผู้เยี่ยมชม…</translation>
    </message>
    <message id="moderation.menu.unblock">
        <source>Unblock Visitor…</source>
        <extracomment>Conversation ⋯ menu item that unblocks a blocked visitor (opens a confirmation)</extracomment>
        <translation>เลิกบล็อกผู้เยี่ยมชม…</translation>
    </message>
    <message id="Delete this message?">
        <source>Delete this message?</source>
        <extracomment>Title of the confirmation before deleting a message</extracomment>
        <translation>ลบข้อความนี้ไหม</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Destructive button that confirms deleting a message</extracomment>
        <translation>ลบ</translation>
    </message>
    <message id="moderation.block.title">
        <source>Block this visitor?</source>
        <extracomment>Confirmation title before blocking a visitor</extracomment>
        <translation>บล็อกผู้เยี่ยมชมรายนี้ไหม</translation>
    </message>
    <message id="moderation.unblock.title">
        <source>Unblock this visitor?</source>
        <extracomment>Confirmation title before unblocking a visitor</extracomment>
        <translation>เลิกบล็อกผู้เยี่ยมชมรายนี้ไหม</translation>
    </message>
    <message id="moderation.block.message">
        <source>They won’t be able to send messages or files, or start new chats in this workspace, and won’t trigger AI replies or notifications. They aren’t told they’re blocked. You can unblock them from this menu at any time.</source>
        <extracomment>Confirmation body before blocking a visitor: what happens on their side, and that it can be undone</extracomment>
        <translation>เขาจะส่งข้อความหรือไฟล์ หรือเริ่มแชตใหม่ในพื้นที่ทำงานนี้ไม่ได้ และจะไม่ทำให้ AI ตอบหรือเกิดการแจ้งเตือน เขาจะไม่ทราบว่าถูกบล็อก คุณเลิกบล็อกได้จากเมนูนี้ทุกเมื่อ</translation>
    </message>
    <message id="moderation.unblock.message">
        <source>They’ll be able to message this workspace again.</source>
        <extracomment>Confirmation body before unblocking a visitor</extracomment>
        <translation>เขาจะส่งข้อความมายังพื้นที่ทำงานนี้ได้อีกครั้ง</translation>
    </message>
    <message id="moderation.block.confirm">
        <source>Block</source>
        <extracomment>Destructive button that confirms blocking a visitor</extracomment>
        <translation>บล็อก</translation>
    </message>
    <message id="moderation.unblock.confirm">
        <source>Unblock</source>
        <extracomment>Button that confirms unblocking a visitor</extracomment>
        <translation>เลิกบล็อก</translation>
    </message>
    <message id="This removes it for the visitor too, and it can’t be undone.">
        <source>This removes it for the visitor too, and it can’t be undone.</source>
        <extracomment>Body of the delete-message confirmation, after the quoted message</extracomment>
        <translation>ข้อความจะถูกลบฝั่งผู้เยี่ยมชมด้วย และย้อนกลับไม่ได้</translation>
    </message>
    <message id="message.delete.gone">
        <source>That message is no longer here.</source>
        <extracomment>The message to delete disappeared before confirming</extracomment>
        <translation>ไม่มีข้อความนั้นแล้ว</translation>
    </message>
    <message id="message.delete.done">
        <source>Message deleted.</source>
        <extracomment>Toast after deleting a message</extracomment>
        <translation>ลบข้อความแล้ว</translation>
    </message>
    <message id="message.delete.alreadyDeleted">
        <source>That message was already deleted.</source>
        <extracomment>Toast: the message had already been deleted (404)</extracomment>
        <translation>ข้อความนั้นถูกลบไปแล้ว</translation>
    </message>
    <message id="moderation.notice.blocked">
        <source>Visitor blocked. They can’t send new messages to this workspace.</source>
        <extracomment>Toast after blocking a visitor</extracomment>
        <translation>บล็อกผู้เยี่ยมชมแล้ว เขาจะส่งข้อความใหม่มายังพื้นที่ทำงานนี้ไม่ได้</translation>
    </message>
    <message id="moderation.notice.unblocked">
        <source>Visitor unblocked.</source>
        <extracomment>Toast after unblocking a visitor</extracomment>
        <translation>เลิกบล็อกผู้เยี่ยมชมแล้ว</translation>
    </message>
    <message id="moderation.notice.reported">
        <source>Report received. Our team will review it.</source>
        <extracomment>Toast after reporting a visitor message</extracomment>
        <translation>ได้รับรายงานแล้ว ทีมของเราจะตรวจสอบ</translation>
    </message>
    <message id="moderation.gone">
        <source>That visitor or message is no longer in this workspace.</source>
        <extracomment>Alert when the visitor or message to block/report no longer exists</extracomment>
        <translation>ไม่มีผู้เยี่ยมชมหรือข้อความนั้นในพื้นที่ทำงานนี้แล้ว</translation>
    </message>
    <message id="moderation.unavailable">
        <source>This server doesn’t support blocking or reporting yet.</source>
        <extracomment>Alert when the backend is too old to block visitors or report messages</extracomment>
        <translation>เซิร์ฟเวอร์นี้ยังไม่รองรับการบล็อกหรือรายงาน</translation>
    </message>
    <message id="conversation.pin.cantPinTitle">
        <source>Can&apos;t pin this</source>
        <extracomment>Alert title when pinning fails</extracomment>
        <translation>ปักหมุดไม่ได้</translation>
    </message>
    <message id="team.member.unnamed">
        <source>(unnamed)</source>
        <extracomment>Placeholder for a team member without a name</extracomment>
        <translation>(ไม่มีชื่อ)</translation>
    </message>
    <message id="team.member.youSuffix">
        <source> (you)</source>
        <extracomment>Suffix after the current user&apos;s own name in the assign menu (keep the leading space if the language uses one)</extracomment>
        <translation> (คุณ)</translation>
    </message>
    <message id="team.member.viewOnlySuffix">
        <source> · View only</source>
        <extracomment>Suffix for a team member who cannot be assigned conversations (viewer role)</extracomment>
        <translation> · ดูอย่างเดียว</translation>
    </message>
    <message id="conversation.pin.notice">
        <source>Pinned to the top of your inbox. Only you see this.</source>
        <extracomment>Toast after pinning</extracomment>
        <translation>ปักหมุดไว้บนสุดของกล่องข้อความแล้ว เห็นเฉพาะคุณ</translation>
    </message>
    <message id="conversation.pin.unpinnedNotice">
        <source>Unpinned.</source>
        <extracomment>Toast after unpinning</extracomment>
        <translation>เลิกปักหมุดแล้ว</translation>
    </message>
    <message id="conversation.handler.named">
        <source>%1 is handling</source>
        <extracomment>Badge: a named teammate is handling. %1 = teammate name</extracomment>
        <translation>%1 กำลังดูแล</translation>
    </message>
    <message id="conversation.handler.teammate">
        <source>A teammate is handling</source>
        <extracomment>Badge: assigned to a teammate whose name is unknown</extracomment>
        <translation>เพื่อนร่วมทีมกำลังดูแล</translation>
    </message>
    <message id="conversation.header.waiting">
        <source>Waiting for agent</source>
        <extracomment>Conversation header status: open, nobody assigned, AI not replying. Keep it short</extracomment>
        <translation>รอเจ้าหน้าที่</translation>
    </message>
    <message id="conversation.handler.ai">
        <source>AI is handling</source>
        <extracomment>Badge: the AI is handling this conversation</extracomment>
        <translation>AI กำลังดูแล</translation>
    </message>
    <message id="conversation.handler.you">
        <source>You&apos;re handling</source>
        <extracomment>Badge: the current agent is handling this conversation</extracomment>
        <translation>คุณกำลังดูแล</translation>
    </message>
    <message id="conversation.handler.teammateHint">
        <source>Assigned to a teammate. AI won&apos;t reply automatically.</source>
        <extracomment>Explanation under the teammate badge</extracomment>
        <translation>มอบหมายให้เพื่อนร่วมทีมแล้ว AI จะไม่ตอบอัตโนมัติ</translation>
    </message>
    <message id="conversation.handler.waitingHint">
        <source>No one is assigned yet and AI won&apos;t reply automatically. Use the menu to assign it or hand it back to AI.</source>
        <extracomment>Explanation under the Waiting for an agent badge</extracomment>
        <translation>ยังไม่มีผู้รับผิดชอบ และ AI จะไม่ตอบอัตโนมัติ ใช้เมนูเพื่อมอบหมายหรือส่งคืนให้ AI</translation>
    </message>
    <message id="conversation.handler.aiHint">
        <source>Send a reply to take over from the AI.</source>
        <extracomment>Explanation under the AI is handling badge</extracomment>
        <translation>ส่งคำตอบเพื่อรับช่วงต่อจาก AI</translation>
    </message>
    <message id="conversation.handler.youHint">
        <source>AI won&apos;t reply automatically. Use the menu to hand it back to AI.</source>
        <extracomment>Explanation under the You&apos;re handling badge</extracomment>
        <translation>AI จะไม่ตอบอัตโนมัติ ใช้เมนูเพื่อส่งคืนให้ AI</translation>
    </message>
    <message id="typing…">
        <source>typing…</source>
        <extracomment>The visitor is typing, in the conversation header</extracomment>
        <translation>กำลังพิมพ์…</translation>
    </message>
    <message id="conversation.header.openProfileHint">
        <source>Shows visitor details</source>
        <extracomment>Screen-reader hint on the visitor name in the conversation header</extracomment>
        <translation>แสดงรายละเอียดผู้เยี่ยมชม</translation>
    </message>
    <message id="Visitor">
        <source>Visitor</source>
        <translation>ผู้เยี่ยมชม</translation>
    </message>
    <message id="visitor.noDetails">
        <source>No visitor details</source>
        <extracomment>Visitor profile failed to load or is empty</extracomment>
        <translation>ไม่มีรายละเอียดผู้เยี่ยมชม</translation>
    </message>
    <message id="Try again">
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="visitor.copy">
        <source>Copy</source>
        <extracomment>Long-press menu on a visitor profile value: copy it to the clipboard</extracomment>
        <translation>คัดลอก</translation>
    </message>
    <message id="Current">
        <source>Current</source>
        <translation>ปัจจุบัน</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="Signed in as">
        <source>Signed in as</source>
        <translation>ลงชื่อเข้าใช้ในชื่อ</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="auth.currentWorkspace.label">
        <source>Current workspace</source>
        <translation>พื้นที่ทำงานปัจจุบัน</translation>
    </message>
    <message id="Account details will appear after your next sign-in.">
        <source>Account details will appear after your next sign-in.</source>
        <translation>รายละเอียดบัญชีจะแสดงหลังจากลงชื่อเข้าใช้ครั้งถัดไป</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <translation>รูปลักษณ์</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="auth.accountManagement.header">
        <source>Account management</source>
        <extracomment>Settings section header</extracomment>
        <translation>การจัดการบัญชี</translation>
    </message>
    <message id="auth.accountManagement.byAdmin">
        <source>Your Kestrio account is created and managed by an administrator of your workspace. To change your profile details, workspace access, or role, ask your workspace admin.</source>
        <extracomment>Explains that the workspace admin manages the account</extracomment>
        <translation>บัญชี Kestrio ของคุณสร้างและจัดการโดยผู้ดูแลพื้นที่ทำงาน หากต้องการเปลี่ยนข้อมูลโปรไฟล์ สิทธิ์เข้าถึงพื้นที่ทำงาน หรือบทบาท โปรดติดต่อผู้ดูแลพื้นที่ทำงาน</translation>
    </message>
    <message id="About">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="Sign Out">
        <source>Sign Out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message id="Sign out of Kestrio?">
        <source>Sign out of Kestrio?</source>
        <translation>ออกจากระบบ Kestrio ใช่ไหม</translation>
    </message>
    <message id="No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.">
        <source>No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.</source>
        <translation>ไม่มีการแจ้งเตือนระหว่างเวลาเหล่านี้ ตามเวลา %1 หากเวลาสิ้นสุดก่อนเวลาเริ่ม ช่วงเวลาจะข้ามเที่ยงคืน</translation>
    </message>
    <message id="Silence notifications during a fixed window each day.">
        <source>Silence notifications during a fixed window each day.</source>
        <translation>ปิดการแจ้งเตือนในช่วงเวลาที่กำหนดทุกวัน</translation>
    </message>
    <message id="notifications.loadFailed">
        <source>Couldn’t load your notification settings</source>
        <extracomment>Notification settings failed to load</extracomment>
        <translation>โหลดการตั้งค่าการแจ้งเตือนไม่ได้</translation>
    </message>
    <message id="Turn this off to stop all push notifications on every device signed in to this account.">
        <source>Turn this off to stop all push notifications on every device signed in to this account.</source>
        <translation>ปิดเพื่อหยุดการแจ้งเตือนแบบพุชทั้งหมดในทุกอุปกรณ์ที่ลงชื่อเข้าใช้บัญชีนี้</translation>
    </message>
    <message id="Push notifications">
        <source>Push notifications</source>
        <translation>การแจ้งเตือนแบบพุช</translation>
    </message>
    <message id="What to notify me about">
        <source>What to notify me about</source>
        <translation>เรื่องที่จะแจ้งเตือนฉัน</translation>
    </message>
    <message id="Only conversations assigned to me">
        <source>Only conversations assigned to me</source>
        <translation>เฉพาะบทสนทนาที่มอบหมายให้ฉัน</translation>
    </message>
    <message id="Mute conversations the AI is handling">
        <source>Mute conversations the AI is handling</source>
        <translation>ปิดเสียงบทสนทนาที่ AI กำลังดูแล</translation>
    </message>
    <message id="Do not disturb">
        <source>Do not disturb</source>
        <translation>ห้ามรบกวน</translation>
    </message>
    <message id="From">
        <source>From</source>
        <translation>ตั้งแต่</translation>
    </message>
    <message id="To">
        <source>To</source>
        <translation>ถึง</translation>
    </message>
    <message id="Temporarily muted">
        <source>Temporarily muted</source>
        <translation>ปิดเสียงชั่วคราว</translation>
    </message>
    <message id="Until">
        <source>Until</source>
        <translation>จนถึง</translation>
    </message>
    <message id="Resume notifications now">
        <source>Resume notifications now</source>
        <translation>กลับมารับการแจ้งเตือนตอนนี้</translation>
    </message>
    <message id="mac.appearance.systemFooter">
        <source>“System” follows your desktop’s light or dark appearance.</source>
        <extracomment>Appearance settings footer. “System” is the option name (same word as appearance.system).</extracomment>
        <translation>“ระบบ” จะใช้รูปลักษณ์สว่างหรือมืดตามเดสก์ท็อป</translation>
    </message>
    <message id="“System” uses your computer’s preferred language. Dates and times follow the language you choose.">
        <source>“System” uses your computer’s preferred language. Dates and times follow the language you choose.</source>
        <translation>“ระบบ” ใช้ภาษาที่ต้องการของคอมพิวเตอร์ วันที่และเวลาจะเป็นไปตามภาษาที่คุณเลือก</translation>
    </message>
    <message id="language.systemUINote">
        <source>A few parts shown by the system, such as file dialogs, switch to this language the next time you open Kestrio.</source>
        <extracomment>Language settings footer, shown only after switching away from the language the app was opened in. The app itself switches immediately; only a few parts drawn by the system wait for the next start.</extracomment>
        <translation>บางส่วนที่ระบบแสดง เช่น หน้าต่างเลือกไฟล์ จะเปลี่ยนเป็นภาษานี้เมื่อเปิด Kestrio ครั้งถัดไป</translation>
    </message>
    <message id="App">
        <source>App</source>
        <translation>แอป</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="Legal">
        <source>Legal</source>
        <translation>ข้อกฎหมาย</translation>
    </message>
    <message id="App Privacy">
        <source>App Privacy</source>
        <translation>ความเป็นส่วนตัวของแอป</translation>
    </message>
    <message id="visitor.attribute.yes">
        <source>Yes</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>ใช่</translation>
    </message>
    <message id="visitor.attribute.no">
        <source>No</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>ไม่ใช่</translation>
    </message>
    <message id="visitor.attribute.value">
        <source>Value</source>
        <extracomment>Label for custom attributes that are a single value instead of an object</extracomment>
        <translation>ค่า</translation>
    </message>
    <message id="visitor.attribute.nested">
        <source>(nested)</source>
        <extracomment>Custom attribute too deeply nested to show</extracomment>
        <translation>(ซ้อนกัน)</translation>
    </message>
    <message id="visitor.fact.email">
        <source>Email</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>อีเมล</translation>
    </message>
    <message id="visitor.fact.contactId">
        <source>Contact ID</source>
        <extracomment>Visitor profile field: internal ID of the visitor record</extracomment>
        <translation>รหัสผู้ติดต่อ</translation>
    </message>
    <message id="visitor.fact.platform">
        <source>Platform</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>แพลตฟอร์ม</translation>
    </message>
    <message id="visitor.fact.appVersion">
        <source>App version</source>
        <extracomment>Visitor profile field: version of the customer&apos;s app</extracomment>
        <translation>เวอร์ชันแอป</translation>
    </message>
    <message id="visitor.fact.model">
        <source>Model</source>
        <extracomment>Visitor profile field: device model</extracomment>
        <translation>รุ่น</translation>
    </message>
    <message id="visitor.fact.os">
        <source>OS</source>
        <extracomment>Visitor profile field: operating system</extracomment>
        <translation>ระบบปฏิบัติการ</translation>
    </message>
    <message id="visitor.fact.browser">
        <source>Browser</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>เบราว์เซอร์</translation>
    </message>
    <message id="visitor.fact.source">
        <source>Source domain</source>
        <extracomment>Visitor profile field: where the visitor came from (a website, or embedded in an app)</extracomment>
        <translation>โดเมนต้นทาง</translation>
    </message>
    <message id="visitor.fact.ip">
        <source>IP</source>
        <extracomment>Visitor profile field: IP address</extracomment>
        <translation>IP</translation>
    </message>
    <message id="visitor.fact.countryCity">
        <source>Country / City</source>
        <extracomment>Visitor profile field, value like &apos;SG / Singapore&apos;</extracomment>
        <translation>ประเทศ / เมือง</translation>
    </message>
    <message id="visitor.fact.region">
        <source>Region</source>
        <extracomment>Visitor profile field: state or province</extracomment>
        <translation>ภูมิภาค</translation>
    </message>
    <message id="visitor.fact.timeZone">
        <source>Time zone</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>เขตเวลา</translation>
    </message>
    <message id="visitor.fact.firstSeen">
        <source>First seen</source>
        <extracomment>Visitor profile field: first visit time</extracomment>
        <translation>เห็นครั้งแรก</translation>
    </message>
    <message id="visitor.fact.lastSeen">
        <source>Last seen</source>
        <extracomment>Visitor profile field: last activity time</extracomment>
        <translation>เห็นล่าสุด</translation>
    </message>
    <message id="visitor.browser.webView">
        <source>In-app WebView (%1)</source>
        <extracomment>Visitor browser when the chat runs inside an app. %1 = engine, e.g. Chrome 143.0</extracomment>
        <translation>WebView ในแอป (%1)</translation>
    </message>
    <message id="visitor.source.appEmbed">
        <source>In-app (embedded)</source>
        <extracomment>Visitor source: the chat is embedded in the customer&apos;s mobile/desktop app, not a website</extracomment>
        <translation>ในแอป (ฝัง)</translation>
    </message>
    <message id="visitor.source.via">
        <source>via %1</source>
        <extracomment>Small note under &apos;In-app (embedded)&apos;. %1 = domain the in-app web view loaded</extracomment>
        <translation>ผ่าน %1</translation>
    </message>
    <message id="visitor.timeZone.fromBrowser">
        <source>From browser</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the visitor&apos;s own browser/device</extracomment>
        <translation>จากเบราว์เซอร์</translation>
    </message>
    <message id="visitor.timeZone.fromDevice">
        <source>From device</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the device the customer&apos;s app runs on</extracomment>
        <translation>จากอุปกรณ์</translation>
    </message>
    <message id="visitor.timeZone.fromIP">
        <source>From IP</source>
        <extracomment>Small note under the visitor&apos;s time zone: calculated from the visitor&apos;s IP address</extracomment>
        <translation>จาก IP</translation>
    </message>
    <message id="visitor.fact.emailVerified">
        <source>Verified</source>
        <extracomment>Small note under the visitor&apos;s email: the address has been verified</extracomment>
        <translation>ยืนยันแล้ว</translation>
    </message>
    <message id="visitor.history.noMessage">
        <source>(no message)</source>
        <extracomment>Past conversation row without a message preview</extracomment>
        <translation>(ไม่มีข้อความ)</translation>
    </message>
    <message id="visitor.section.identity">
        <source>Identity</source>
        <extracomment>Visitor profile section: who the visitor is (email, contact ID)</extracomment>
        <translation>ข้อมูลตัวตน</translation>
    </message>
    <message id="visitor.section.device">
        <source>Device</source>
        <extracomment>Visitor profile section: platform, app version, model, OS, browser</extracomment>
        <translation>อุปกรณ์</translation>
    </message>
    <message id="visitor.section.location">
        <source>Location</source>
        <extracomment>Visitor profile section: source, IP, country/city, region, time zone</extracomment>
        <translation>ตำแหน่ง</translation>
    </message>
    <message id="visitor.location.timeZoneConflictDevice">
        <source>The visitor&apos;s device time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning (in-app visitor): the device time zone contradicts the IP-based country</extracomment>
        <translation>เขตเวลาของอุปกรณ์ผู้เยี่ยมชมไม่ตรงกับประเทศที่คาดจาก IP — IP น่าจะเป็น VPN หรือพร็อกซี ให้เชื่อเขตเวลา</translation>
    </message>
    <message id="visitor.location.timeZoneConflict">
        <source>The visitor&apos;s browser time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning shown when the browser-reported time zone contradicts the IP-based country</extracomment>
        <translation>เขตเวลาของเบราว์เซอร์ผู้เยี่ยมชมไม่ตรงกับประเทศที่คาดจาก IP — IP น่าจะเป็น VPN หรือพร็อกซี ให้เชื่อเขตเวลา</translation>
    </message>
    <message id="visitor.location.ipApproximate">
        <source>Location is estimated from the IP address — the visitor may be using a VPN or proxy. Treat it as approximate.</source>
        <extracomment>Visitor profile note under country/city: IP-based location may be wrong</extracomment>
        <translation>ตำแหน่งประมาณจากที่อยู่ IP — ผู้เยี่ยมชมอาจใช้ VPN หรือพร็อกซี โปรดถือว่าเป็นตำแหน่งโดยประมาณ</translation>
    </message>
    <message id="visitor.section.custom">
        <source>Custom attributes</source>
        <extracomment>Visitor profile section: key/value attributes the customer&apos;s app sent about this visitor</extracomment>
        <translation>แอตทริบิวต์ที่กำหนดเอง</translation>
    </message>
    <message id="visitor.section.timestamps">
        <source>Timestamps</source>
        <extracomment>Visitor profile section: first seen / last seen times</extracomment>
        <translation>เวลา</translation>
    </message>
    <message id="visitor.section.history">
        <source>Chat history</source>
        <extracomment>Visitor profile section: this visitor&apos;s other conversations</extracomment>
        <translation>ประวัติแชท</translation>
    </message>
    <message id="visitor.anonymous">
        <source>Anonymous visitor</source>
        <extracomment>Visitor profile name when the visitor has no name or email</extracomment>
        <translation>ผู้เยี่ยมชมนิรนาม</translation>
    </message>
    <message id="visitor.online">
        <source>Online</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>ออนไลน์</translation>
    </message>
    <message id="visitor.presence.away">
        <source>Away (last seen %1)</source>
        <extracomment>Visitor presence: disconnected within the last 15 minutes. %1 = date and time</extracomment>
        <translation>ไม่อยู่ (เห็นล่าสุด %1)</translation>
    </message>
    <message id="visitor.presence.offlineLast">
        <source>Offline (last seen %1)</source>
        <extracomment>Visitor presence: offline for a while. %1 = date and time</extracomment>
        <translation>ออฟไลน์ (เห็นล่าสุด %1)</translation>
    </message>
    <message id="visitor.offline">
        <source>Offline</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>ออฟไลน์</translation>
    </message>
    <message id="appearance.system">
        <source>System</source>
        <extracomment>Appearance option: follow the desktop&apos;s light/dark setting</extracomment>
        <translation>ระบบ</translation>
    </message>
    <message id="appearance.light">
        <source>Light</source>
        <extracomment>Appearance option</extracomment>
        <translation>สว่าง</translation>
    </message>
    <message id="appearance.dark">
        <source>Dark</source>
        <extracomment>Appearance option</extracomment>
        <translation>มืด</translation>
    </message>
    <message id="language.system">
        <source>System</source>
        <extracomment>Language option: follow the device&apos;s language setting</extracomment>
        <translation>ระบบ</translation>
    </message>
    <message id="auth.workspaces.signOutAll.message">
        <source>You’ll be signed out of every workspace on this device, and it will stop receiving their notifications.</source>
        <extracomment>Sign-out confirmation when several workspaces are signed in</extracomment>
        <translation>คุณจะออกจากระบบทุกพื้นที่ทำงานบนอุปกรณ์นี้ และอุปกรณ์จะไม่ได้รับการแจ้งเตือนจากพื้นที่เหล่านั้นอีก</translation>
    </message>
    <message id="This device will stop receiving notifications for this account.">
        <source>This device will stop receiving notifications for this account.</source>
        <translation>อุปกรณ์นี้จะไม่ได้รับการแจ้งเตือนของบัญชีนี้อีก</translation>
    </message>
    <message id="attachments.tray.remove">
        <source>Remove %1</source>
        <extracomment>Spoken name of the button that takes an attachment out of the reply. %1 = file name</extracomment>
        <translation>นำ %1 ออก</translation>
    </message>
    <message id="common.loading">
        <source>Loading…</source>
        <extracomment>Generic loading placeholder</extracomment>
        <translation>กำลังโหลด…</translation>
    </message>
    <message id="attachments.tray.ready">
        <source>✓ Ready</source>
        <extracomment>Status line of an attachment that is uploaded and will go with the reply</extracomment>
        <translation>✓ พร้อม</translation>
    </message>
    <message id="attachments.tray.retry">
        <source>Retry</source>
        <extracomment>Button under an attachment whose upload failed</extracomment>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="composer.attach.menu">
        <source>Add attachment</source>
        <extracomment>Spoken name of the paperclip menu in the composer</extracomment>
        <translation>เพิ่มไฟล์แนบ</translation>
    </message>
    <message id="composer.attach.file">
        <source>Choose File</source>
        <extracomment>Attachment source menu item: pick any file</extracomment>
        <translation>เลือกไฟล์</translation>
    </message>
    <message id="composer.attach.photoUnreadable">
        <source>Couldn’t read this image from your photo library.</source>
        <extracomment>Selected photo could not be loaded</extracomment>
        <translation>อ่านรูปนี้จากคลังรูปภาพไม่ได้</translation>
    </message>
    <message id="composer.attach.photoUnsupported">
        <source>That file doesn’t look like an image the server accepts.</source>
        <extracomment>Selected photo is in an unsupported format</extracomment>
        <translation>ไฟล์นี้ดูไม่ใช่รูปภาพที่เซิร์ฟเวอร์รับ</translation>
    </message>
    <message id="composer.attach.partiallyAddedImages">
        <source>Only the first %1 of %2 images were added — a message can carry at most %3 files.</source>
        <extracomment>First %1 = images added, second %2 = images selected, third %3 = per-message maximum</extracomment>
        <translation>เพิ่มได้เพียง %1 รูปแรกจาก %2 รูป — ข้อความหนึ่งแนบไฟล์ได้สูงสุด %3 ไฟล์</translation>
    </message>
    <message id="composer.attach.cameraFailed">
        <source>Couldn’t use that photo or video. Please try again.</source>
        <extracomment>Captured photo/video could not be processed</extracomment>
        <translation>ใช้รูปหรือวิดีโอนี้ไม่ได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="composer.attach.uploadRejectedAccount">
        <source>The server didn’t accept this account for file uploads. You’re still signed in — please report this to your technical team.</source>
        <extracomment>Upload endpoint rejected the agent token (401) although the session is valid</extracomment>
        <translation>เซิร์ฟเวอร์ไม่ยอมรับบัญชีนี้ในการอัปโหลดไฟล์ คุณยังลงชื่อเข้าใช้อยู่ — โปรดแจ้งทีมเทคนิคของคุณ</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Title of the sheet with a conversation&apos;s satisfaction rating</extracomment>
        <translation>การให้คะแนน</translation>
    </message>
    <message id="conversation.rename.title">
        <source>Rename conversation</source>
        <extracomment>Title of the rename conversation sheet</extracomment>
        <translation>เปลี่ยนชื่อการสนทนา</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <extracomment>Generic save button</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message id="conversation.rename.fieldHeader">
        <source>Title</source>
        <extracomment>Header above the conversation title field</extracomment>
        <translation>ชื่อเรื่อง</translation>
    </message>
    <message id="conversation.rename.hint">
        <source>Your whole team sees this title. Leave it empty to show the visitor&apos;s name again.</source>
        <extracomment>Footer explaining the conversation title</extracomment>
        <translation>ทั้งทีมจะเห็นชื่อเรื่องนี้ เว้นว่างไว้เพื่อแสดงชื่อผู้เยี่ยมชมอีกครั้ง</translation>
    </message>
    <message id="conversation.rename.clear">
        <source>Clear title</source>
        <extracomment>Button that removes the custom conversation title</extracomment>
        <translation>ล้างชื่อเรื่อง</translation>
    </message>
    <message id="rating.badge.a11yUnknown">
        <source>Rating status %1.</source>
        <extracomment>VoiceOver label for an unknown rating status. %1 = raw status from the server</extracomment>
        <translation>สถานะการให้คะแนน %1</translation>
    </message>
    <message id="rating.badge.a11yRequested">
        <source>Rating card sent, waiting for the visitor.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>ส่งการ์ดให้คะแนนแล้ว กำลังรอผู้เยี่ยมชม</translation>
    </message>
    <message id="rating.badge.a11yRatedScore">
        <source>Rated %1 out of 5. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge. %1 = score 1-5</extracomment>
        <translation>ให้คะแนน %1 จาก 5 แสดงรายละเอียดการให้คะแนน</translation>
    </message>
    <message id="rating.badge.a11yRated">
        <source>Rated. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge when the score is unknown</extracomment>
        <translation>ให้คะแนนแล้ว แสดงรายละเอียดการให้คะแนน</translation>
    </message>
    <message id="rating.badge.a11yEndedWithoutRating">
        <source>Visitor ended the conversation without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>ผู้เยี่ยมชมจบการสนทนาโดยไม่ให้คะแนน</translation>
    </message>
    <message id="rating.badge.a11yDismissed">
        <source>Visitor chose to keep chatting without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>ผู้เยี่ยมชมเลือกแชตต่อโดยไม่ให้คะแนน</translation>
    </message>
    <message id="rating.badge.a11yExpired">
        <source>Rating card expired.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>การ์ดให้คะแนนหมดอายุแล้ว</translation>
    </message>
    <message id="Not rated">
        <source>Not rated</source>
        <extracomment>Rating status line title when the visitor gave no rating</extracomment>
        <translation>ไม่ได้ให้คะแนน</translation>
    </message>
    <message id="Rating status: %1">
        <source>Rating status: %1</source>
        <extracomment>Rating status the app does not know. %1 = raw status from the server</extracomment>
        <translation>สถานะการให้คะแนน: %1</translation>
    </message>
    <message id="Rating card sent">
        <source>Rating card sent</source>
        <extracomment>Rating status line title: the card was sent and is awaited</extracomment>
        <translation>ส่งการ์ดให้คะแนนแล้ว</translation>
    </message>
    <message id="Waiting for the visitor to respond.">
        <source>Waiting for the visitor to respond.</source>
        <extracomment>Detail under &quot;Rating card sent&quot;</extracomment>
        <translation>กำลังรอผู้เยี่ยมชมตอบกลับ</translation>
    </message>
    <message id="The visitor ended the conversation without rating it.">
        <source>The visitor ended the conversation without rating it.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor ended the chat</extracomment>
        <translation>ผู้เยี่ยมชมจบการสนทนาโดยไม่ให้คะแนน</translation>
    </message>
    <message id="The visitor chose to keep chatting instead of rating.">
        <source>The visitor chose to keep chatting instead of rating.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor dismissed the card</extracomment>
        <translation>ผู้เยี่ยมชมเลือกแชตต่อแทนการให้คะแนน</translation>
    </message>
    <message id="Rating card expired">
        <source>Rating card expired</source>
        <extracomment>Rating status line title</extracomment>
        <translation>การ์ดให้คะแนนหมดอายุ</translation>
    </message>
    <message id="The visitor didn’t respond before the card expired.">
        <source>The visitor didn’t respond before the card expired.</source>
        <extracomment>Detail under &quot;Rating card expired&quot;</extracomment>
        <translation>ผู้เยี่ยมชมไม่ได้ตอบกลับก่อนการ์ดหมดอายุ</translation>
    </message>
    <message id="%1 out of 5">
        <source>%1 out of 5</source>
        <extracomment>The visitor&apos;s score under the stars. %1 = score</extracomment>
        <translation>%1 จาก 5</translation>
    </message>
    <message id="%1 out of 5 stars">
        <source>%1 out of 5 stars</source>
        <extracomment>Screen-reader label of the star row. %1 = score</extracomment>
        <translation>%1 จาก 5 ดาว</translation>
    </message>
    <message id="Rated, but the score couldn’t be read.">
        <source>Rated, but the score couldn’t be read.</source>
        <extracomment>Shown instead of the stars when the score is missing</extracomment>
        <translation>ให้คะแนนแล้ว แต่อ่านคะแนนไม่ได้</translation>
    </message>
    <message id="rating.sheet.ratedAgentFallback">
        <source>An agent</source>
        <extracomment>Rated party: an agent whose name is unknown</extracomment>
        <translation>เจ้าหน้าที่</translation>
    </message>
    <message id="message.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender label on AI messages</extracomment>
        <translation>ผู้ช่วย AI</translation>
    </message>
    <message id="rating.sheet.ratedNoOne">
        <source>No one (no agent handled it)</source>
        <extracomment>Rated party: nobody handled the conversation</extracomment>
        <translation>ไม่มี (ไม่มีเจ้าหน้าที่ดูแล)</translation>
    </message>
    <message id="rating.sheet.sourceVisitor">
        <source>Visitor ended the chat</source>
        <extracomment>Rating source: the visitor ended the chat and rated</extracomment>
        <translation>ผู้เยี่ยมชมจบแชต</translation>
    </message>
    <message id="rating.sheet.sourceAgentCard">
        <source>Rating card sent by an agent</source>
        <extracomment>Rating source</extracomment>
        <translation>การ์ดให้คะแนนที่เจ้าหน้าที่ส่ง</translation>
    </message>
    <message id="rating.sheet.sourceAutoCard">
        <source>Automatic rating card</source>
        <extracomment>Rating source</extracomment>
        <translation>การ์ดให้คะแนนอัตโนมัติ</translation>
    </message>
    <message id="Comment">
        <source>Comment</source>
        <extracomment>Label above the visitor&apos;s rating comment</extracomment>
        <translation>ความคิดเห็น</translation>
    </message>
    <message id="No comment left">
        <source>No comment left</source>
        <extracomment>The visitor left no comment with the rating</extracomment>
        <translation>ไม่มีความคิดเห็น</translation>
    </message>
    <message id="Rated">
        <source>Rated</source>
        <extracomment>Row title: who was rated (an agent, the AI, nobody)</extracomment>
        <translation>ผู้ถูกให้คะแนน</translation>
    </message>
    <message id="Source">
        <source>Source</source>
        <extracomment>Row title: how the rating was asked for</extracomment>
        <translation>ที่มา</translation>
    </message>
    <message id="Requested">
        <source>Requested</source>
        <extracomment>Row title: when the rating was asked for</extracomment>
        <translation>ขอเมื่อ</translation>
    </message>
    <message id="Responded">
        <source>Responded</source>
        <extracomment>Row title: when the visitor answered</extracomment>
        <translation>ตอบเมื่อ</translation>
    </message>
    <message id="Times are shown in your local time zone.">
        <source>Times are shown in your local time zone.</source>
        <extracomment>Footer under the rating times</extracomment>
        <translation>เวลาแสดงตามเขตเวลาของคุณ</translation>
    </message>
    <message id="conversation.rename.tooLong">
        <source>Titles can be up to %1 characters.</source>
        <extracomment>%1 = maximum title length</extracomment>
        <translation>ชื่อเรื่องยาวได้ไม่เกิน %1 อักขระ</translation>
    </message>
    <message id="conversation.rename.updated">
        <source>Title updated.</source>
        <extracomment>Toast after renaming</extracomment>
        <translation>อัปเดตชื่อเรื่องแล้ว</translation>
    </message>
    <message id="conversation.rename.cleared">
        <source>Title cleared. Showing the visitor&apos;s name.</source>
        <extracomment>Toast after clearing the custom title</extracomment>
        <translation>ล้างชื่อเรื่องแล้ว แสดงชื่อผู้เยี่ยมชมแทน</translation>
    </message>
    <message id="auth.workspaces.add">
        <source>Add Workspace</source>
        <extracomment>Title of the sheet that signs in to one more workspace, and the Settings button that opens it</extracomment>
        <translation>เพิ่มพื้นที่ทำงาน</translation>
    </message>
    <message id="auth.workspaces.addMessage">
        <source>Sign in to another workspace. You’ll stay signed in to the ones you already have.</source>
        <extracomment>Under the fields of the sheet that signs in to one more workspace</extracomment>
        <translation>ลงชื่อเข้าใช้พื้นที่ทำงานอื่น คุณจะยังลงชื่อเข้าใช้พื้นที่ที่มีอยู่แล้ว</translation>
    </message>
    <message id="auth.workspaces.currentBadge">
        <source>Current</source>
        <extracomment>Screen-reader name of the check mark on the workspace in use</extracomment>
        <translation>ปัจจุบัน</translation>
    </message>
    <message id="auth.workspaces.signOutOne.button">
        <source>Sign Out</source>
        <extracomment>Signs out of one workspace (asks first)</extracomment>
        <translation>ออกจากระบบ</translation>
    </message>
    <message id="auth.server.remove">
        <source>Remove</source>
        <extracomment>Removes a connected domain (asks first)</extracomment>
        <translation>ลบ</translation>
    </message>
    <message id="auth.server.rename">
        <source>Rename</source>
        <extracomment>Renames a connected domain
----------
Title of the prompt that renames a connected domain</extracomment>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message id="auth.workspaces.signInAgain">
        <source>Sign In Again</source>
        <translation>ลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message id="auth.server.rename.save">
        <source>Save</source>
        <extracomment>Saves the new name of a connected domain</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message id="composer.quickReplies.loading">
        <source>Loading quick replies…</source>
        <extracomment>Shown while quick replies are loading</extracomment>
        <translation>กำลังโหลดการตอบกลับด่วน…</translation>
    </message>
    <message id="composer.quickReplies.emptyTitle">
        <source>No quick replies yet</source>
        <extracomment>Empty state title: the workspace has no quick replies</extracomment>
        <translation>ยังไม่มีการตอบกลับด่วน</translation>
    </message>
    <message id="composer.quickReplies.emptyMessage">
        <source>Ask your workspace admin to add quick replies.</source>
        <extracomment>Empty state message for quick replies. Do not mention the web dashboard.</extracomment>
        <translation>ขอให้ผู้ดูแลพื้นที่ทำงานเพิ่มการตอบกลับด่วน</translation>
    </message>
    <message id="composer.quickReplies.loadFailed">
        <source>Couldn’t load quick replies.</source>
        <extracomment>Quick replies failed to load</extracomment>
        <translation>โหลดการตอบกลับด่วนไม่ได้</translation>
    </message>
    <message id="composer.quickReplies.inlineHeader">
        <source>Quick replies — click to insert</source>
        <extracomment>Header above inline quick reply suggestions while typing /shortcut</extracomment>
        <translation>ตอบกลับด่วน — คลิกเพื่อแทรก</translation>
    </message>
    <message id="composer.quickReplies.title">
        <source>Quick replies</source>
        <extracomment>Title of the quick replies picker sheet</extracomment>
        <translation>ตอบกลับด่วน</translation>
    </message>
    <message id="composer.quickReplies.searchPrompt">
        <source>Search shortcut, title or text</source>
        <extracomment>Search field placeholder in the quick replies picker</extracomment>
        <translation>ค้นหาทางลัด ชื่อ หรือข้อความ</translation>
    </message>
    <message id="composer.internalNote.toggleHint">
        <source>When on, what you send is only visible to your team.</source>
        <extracomment>Hint of the internal note switch in the composer</extracomment>
        <translation>เมื่อเปิด สิ่งที่คุณส่งจะเห็นได้เฉพาะทีมของคุณ</translation>
    </message>
    <message id="composer.quickReplies.button">
        <source>Quick replies</source>
        <extracomment>Composer button that opens the quick replies (canned responses) picker</extracomment>
        <translation>ตอบกลับด่วน</translation>
    </message>
    <message id="auth.workspaces.footer">
        <source>Click a workspace to switch. You stay signed in to all of them.</source>
        <extracomment>Footer of the signed-in workspaces in Settings</extracomment>
        <translation>คลิกพื้นที่ทำงานเพื่อสลับ คุณยังลงชื่อเข้าใช้ทุกพื้นที่</translation>
    </message>
    <message id="auth.server.list.header">
        <source>Connected Domains</source>
        <extracomment>Header of the domains connected on this device, in Settings</extracomment>
        <translation>โดเมนที่เชื่อมต่อ</translation>
    </message>
    <message id="auth.server.list.footer">
        <source>Domains you’ve connected on this device. Click one to rename it, or right-click it to remove it.</source>
        <extracomment>Footer of the connected domains in Settings; use your language&apos;s words for click and right-click</extracomment>
        <translation>โดเมนที่คุณเชื่อมต่อบนอุปกรณ์นี้ คลิกเพื่อเปลี่ยนชื่อ หรือคลิกขวาเพื่อลบ</translation>
    </message>
    <message id="auth.workspaces.switchFailed">
        <source>Couldn’t switch workspaces. Please try again.</source>
        <extracomment>Alert after a switch to another workspace failed</extracomment>
        <translation>สลับพื้นที่ทำงานไม่ได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="auth.workspaces.signOutOne.message">
        <source>This device will stop receiving notifications from this workspace. Your other workspaces stay signed in.</source>
        <extracomment>Message of the confirmation before signing out of one workspace</extracomment>
        <translation>อุปกรณ์นี้จะไม่ได้รับการแจ้งเตือนจากพื้นที่ทำงานนี้อีก พื้นที่ทำงานอื่นของคุณยังลงชื่อเข้าใช้อยู่</translation>
    </message>
    <message id="auth.server.rename.message">
        <source>The name is only shown on this device.</source>
        <extracomment>Message of the prompt that renames a connected domain</extracomment>
        <translation>ชื่อนี้แสดงบนอุปกรณ์นี้เท่านั้น</translation>
    </message>
    <message id="auth.server.remove.message">
        <source>You can connect it again at any time.</source>
        <extracomment>Message of the confirmation before removing a connected domain</extracomment>
        <translation>คุณเชื่อมต่อใหม่ได้ทุกเมื่อ</translation>
    </message>
    <message id="auth.server.inUse.message">
        <source>You’re still signed in to a workspace on this domain. Sign out of it in the list above first, then remove
</source>
        <extracomment>Why a connected domain cannot be removed yet</extracomment>
        <translation>คุณยังลงชื่อเข้าใช้พื้นที่ทำงานบนโดเมนนี้อยู่ ให้ออกจากระบบในรายการด้านบนก่อน แล้วจึงลบโดเมน</translation>
    </message>
    <message id="composer.reply.quoteDroppedInternal">
        <source>Internal notes can only be quoted in another internal note, so the quote was removed.</source>
        <extracomment>Notice: switching from internal note to a public reply removed the quote of an internal note</extracomment>
        <translation>โน้ตภายในอ้างอิงได้เฉพาะในโน้ตภายในอีกรายการเท่านั้น จึงนำการอ้างอิงออกแล้ว</translation>
    </message>
    <message id="composer.reply.quotedGone">
        <source>The message you were replying to is no longer here, so the reply won’t quote it.</source>
        <extracomment>Notice: the quoted message was deleted before sending</extracomment>
        <translation>ข้อความที่คุณกำลังตอบไม่มีอยู่แล้ว การตอบกลับจึงจะไม่อ้างอิงข้อความนั้น</translation>
    </message>
    <message id="composer.menu.cut">
        <source>Cut</source>
        <extracomment>Composer text field menu: cut the selected text</extracomment>
        <translation>ตัด</translation>
    </message>
    <message id="composer.menu.copy">
        <source>Copy</source>
        <extracomment>Composer text field menu: copy the selected text</extracomment>
        <translation>คัดลอก</translation>
    </message>
    <message id="composer.menu.paste">
        <source>Paste</source>
        <extracomment>Composer text field menu: paste text, or attach pasted images</extracomment>
        <translation>วาง</translation>
    </message>
    <message id="composer.menu.selectAll">
        <source>Select All</source>
        <extracomment>Composer text field menu: select the whole text</extracomment>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="Insert emoji">
        <source>Insert emoji</source>
        <translation>แทรกอีโมจิ</translation>
    </message>
    <message id="Search emoji">
        <source>Search emoji</source>
        <translation>ค้นหาอีโมจิ</translation>
    </message>
    <message id="Clear search">
        <source>Clear search</source>
        <translation>ล้างการค้นหา</translation>
    </message>
    <message id="composer.attach.pasteUnreadable">
        <source>Couldn’t read the pasted image. Try copying it again.</source>
        <extracomment>An image pasted into the composer could not be read</extracomment>
        <translation>อ่านรูปภาพที่วางไม่ได้ ลองคัดลอกอีกครั้ง</translation>
    </message>
    <message id="composer.attach.pastedImage">
        <source>Pasted image</source>
        <extracomment>Placeholder name of an image pasted into the composer, shown until it is ready</extracomment>
        <translation>รูปภาพที่วาง</translation>
    </message>
    <message id="No emoji matches “%1”">
        <source>No emoji matches “%1”</source>
        <extracomment>Shown in the emoji picker when the search finds nothing. %1 = the search text as typed</extracomment>
        <translation>ไม่มีอีโมจิที่ตรงกับ “%1”</translation>
    </message>
    <message id="emoji.category.smileys">
        <source>Smileys</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>หน้ายิ้ม</translation>
    </message>
    <message id="emoji.category.gestures">
        <source>Gestures</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>ท่าทาง</translation>
    </message>
    <message id="emoji.category.hearts">
        <source>Hearts</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>หัวใจ</translation>
    </message>
    <message id="emoji.category.objects">
        <source>Things</source>
        <extracomment>Emoji picker category (objects)</extracomment>
        <translation>สิ่งของ</translation>
    </message>
    <message id="emoji.category.symbols">
        <source>Symbols</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>สัญลักษณ์</translation>
    </message>
    <message id="media.external.openTitle">
        <source>Open in Browser?</source>
        <extracomment>Confirmation title before opening an external attachment</extracomment>
        <translation>เปิดในเบราว์เซอร์หรือไม่</translation>
    </message>
    <message id="media.external.openConfirm">
        <source>Open</source>
        <extracomment>Confirm button: open the external file</extracomment>
        <translation>เปิด</translation>
    </message>
    <message id="This image couldn’t be loaded.">
        <source>This image couldn’t be loaded.</source>
        <extracomment>The image viewer could not load the image</extracomment>
        <translation>โหลดรูปภาพนี้ไม่ได้</translation>
    </message>
    <message id="media.attachment">
        <source>Attachment</source>
        <extracomment>Fallback name of an attachment without a file name</extracomment>
        <translation>ไฟล์แนบ</translation>
    </message>
    <message id="media.external.tapToLoad">
        <source>External file · Click to load</source>
        <extracomment>Placeholder for an attachment hosted outside the workspace storage</extracomment>
        <translation>ไฟล์ภายนอก · คลิกเพื่อโหลด</translation>
    </message>
    <message id="media.external.source">
        <source>From %1</source>
        <extracomment>Second line on an external attachment card. %1 = host name</extracomment>
        <translation>จาก %1</translation>
    </message>
    <message id="media.external.a11y">
        <source>External file %1 from %2. Click to load.</source>
        <extracomment>Screen-reader label of an external attachment card. %1 = file name, %2 = host name</extracomment>
        <translation>ไฟล์ภายนอก %1 จาก %2 คลิกเพื่อโหลด</translation>
    </message>
    <message id="media.external.openMessage">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only open it if you trust this site.</source>
        <extracomment>Confirmation message before opening an external attachment. %1 = full host name</extracomment>
        <translation>ไฟล์นี้อยู่บน %1 ซึ่งอยู่นอกพื้นที่จัดเก็บไฟล์ของเวิร์กสเปซของคุณ เปิดเฉพาะเมื่อคุณเชื่อถือเว็บไซต์นี้</translation>
    </message>
    <message id="Image attachment %1. Click to view full screen.">
        <source>Image attachment %1. Click to view full screen.</source>
        <extracomment>Screen-reader label of an image in a message. %1 = file name</extracomment>
        <translation>รูปภาพแนบ %1 คลิกเพื่อดูแบบเต็มหน้าจอ</translation>
    </message>
    <message id="message.attachment.broken">
        <source>This attachment&apos;s link is broken.</source>
        <extracomment>Attachment URL is missing or invalid</extracomment>
        <translation>ลิงก์ของไฟล์แนบนี้เสีย</translation>
    </message>
    <message id="message.file.downloading">
        <source>Downloading…</source>
        <extracomment>File attachment is downloading</extracomment>
        <translation>กำลังดาวน์โหลด…</translation>
    </message>
    <message id="message.file.downloadFailed">
        <source>Couldn&apos;t download. Click to retry.</source>
        <extracomment>File attachment download failed</extracomment>
        <translation>ดาวน์โหลดไม่ได้ คลิกเพื่อลองอีกครั้ง</translation>
    </message>
    <message id="message.file.noApplication">
        <source>No application opens this kind of file. It is shown in its folder.</source>
        <extracomment>File attachment downloaded, but no application on the computer opens it; its folder was shown</extracomment>
        <translation>ไม่มีแอปพลิเคชันที่เปิดไฟล์ประเภทนี้ได้ จึงแสดงไฟล์ไว้ในโฟลเดอร์แทน</translation>
    </message>
    <message id="message.file.tapToOpen">
        <source>Click to open</source>
        <extracomment>Subtitle on a file attachment card</extracomment>
        <translation>คลิกเพื่อเปิด</translation>
    </message>
    <message id="auth.workspaces.signOutFailed">
        <source>Couldn’t sign out of %1. Please try again.</source>
        <extracomment>Alert after signing out of one workspace failed; it stays signed in. %1 is the workspace</extracomment>
        <translation>ออกจากระบบ %1 ไม่ได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="composer.attach.pictures">
        <source>Pictures</source>
        <extracomment>Attachment source menu item: pick pictures from the computer&apos;s Pictures folder (use the desktop&apos;s own name of that folder)</extracomment>
        <translation>รูปภาพ</translation>
    </message>
    <message id="attachments.tray.starting">
        <source>Starting…</source>
        <extracomment>Status line of an attachment whose upload waits for the server before any bytes move</extracomment>
        <translation>กำลังเริ่ม…</translation>
    </message>
    <message id="attachments.tray.finishing">
        <source>Finishing…</source>
        <extracomment>Status line of an attachment whose bytes are stored, while the server confirms the upload</extracomment>
        <translation>กำลังเสร็จสิ้น…</translation>
    </message>
    <message id="attachments.tray.retryUpload">
        <source>Retry uploading %1</source>
        <extracomment>Spoken name of the Retry button of a failed attachment. %1 = file name</extracomment>
        <translation>ลองอัปโหลด %1 อีกครั้ง</translation>
    </message>
    <message id="composer.attach.notReady">
        <source>The reply can go once every attachment is ready. Remove any that failed.</source>
        <extracomment>Notice when Return is pressed while an attachment is still uploading or failed</extracomment>
        <translation>จะส่งคำตอบได้เมื่อไฟล์แนบทั้งหมดพร้อมแล้ว โปรดลบไฟล์ที่ล้มเหลวออก</translation>
    </message>
    <message id="composer.quickReplies.rateLimited">
        <source>The server is getting too many requests. %1</source>
        <extracomment>Quick replies could not load: the server asked for fewer requests (429). %1 = sentence saying how long to wait, counting down; empty once the wait is over</extracomment>
        <translation>เซิร์ฟเวอร์ได้รับคำขอมากเกินไป %1</translation>
    </message>
    <message id="visitor.section.rating">
        <source>This conversation&apos;s rating</source>
        <extracomment>Visitor profile section: the satisfaction rating of the current conversation</extracomment>
        <translation>คะแนนของการสนทนานี้</translation>
    </message>
    <message id="settings.notifications.footer">
        <source>Choose which conversations send a push notification to the devices signed in to this account. While this program is open, this computer shows them too, for the workspace you’re in.</source>
        <extracomment>Footer of the Notifications link in Settings. The settings belong to the account; while it runs, this desktop program also shows them as desktop notifications, for the active workspace only.</extracomment>
        <translation>เลือกการสนทนาที่จะส่งการแจ้งเตือนแบบพุชไปยังอุปกรณ์ที่ลงชื่อเข้าใช้บัญชีนี้ ขณะที่โปรแกรมนี้เปิดอยู่ คอมพิวเตอร์เครื่องนี้จะแสดงการแจ้งเตือนเหล่านั้นด้วย สำหรับพื้นที่ทำงานที่คุณใช้อยู่</translation>
    </message>
    <message id="settings.timePicker.hours">
        <source>%1, hours</source>
        <extracomment>Screen reader: the hour field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1, ชั่วโมง</translation>
    </message>
    <message id="settings.timePicker.minutes">
        <source>%1, minutes</source>
        <extracomment>Screen reader: the minute field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1, นาที</translation>
    </message>
    <message id="error.notOnThisServer">
        <source>This feature isn’t available on this server.</source>
        <extracomment>404 without the server&apos;s error body: the server does not offer what was asked for</extracomment>
        <translation>ฟีเจอร์นี้ไม่พร้อมใช้งานบนเซิร์ฟเวอร์นี้</translation>
    </message>
    <message id="conversation.header.hintSentences">
        <source>%1. %2</source>
        <extracomment>Screen-reader hint on the conversation header in two sentences: %1 = &quot;Shows visitor details&quot;, %2 = a sentence on who handles the conversation. End %1 as a sentence the way your language does.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message id="composer.reply.mayHaveBeenSent">
        <source>The connection was lost while your reply was being sent, so it may have gone out. Your text stays here until it shows up in the conversation; check before you send it again.</source>
        <extracomment>Alert when the connection dropped after a reply went out, so the server may have it</extracomment>
        <translation>การเชื่อมต่อขาดหายระหว่างส่งคำตอบของคุณ จึงอาจส่งออกไปแล้ว ข้อความของคุณจะยังอยู่ที่นี่จนกว่าจะปรากฏในการสนทนา โปรดตรวจสอบก่อนส่งอีกครั้ง</translation>
    </message>
    <message id="composer.reply.confirmedSent">
        <source>Your reply was sent.</source>
        <extracomment>Toast when a reply whose answer was lost shows up in the conversation after all</extracomment>
        <translation>ส่งคำตอบของคุณแล้ว</translation>
    </message>
    <message id="mac.attachment.external.title">
        <source>Download External File?</source>
        <extracomment>Save As: confirmation title before downloading a file hosted outside the workspace</extracomment>
        <translation>ดาวน์โหลดไฟล์ภายนอกหรือไม่</translation>
    </message>
    <message id="mac.attachment.external.confirm">
        <source>Download</source>
        <extracomment>Save As: confirm downloading the external file</extracomment>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="mac.attachment.saveAs">
        <source>Save As…</source>
        <extracomment>Message context menu item: download the file attachment and save a copy where the agent chooses</extracomment>
        <translation>บันทึกเป็น…</translation>
    </message>
    <message id="mac.attachment.external.message">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only download it if you trust this site.</source>
        <extracomment>Save As: confirmation message before downloading a file hosted outside the workspace. %1 = host name</extracomment>
        <translation>ไฟล์นี้อยู่บน %1 ซึ่งอยู่นอกพื้นที่จัดเก็บไฟล์ของเวิร์กสเปซของคุณ ดาวน์โหลดเฉพาะเมื่อคุณเชื่อถือเว็บไซต์นี้</translation>
    </message>
    <message id="mac.attachment.saveFailed">
        <source>Couldn’t download this file. Check your connection and try again.</source>
        <extracomment>Save As: alert after the file could not be downloaded</extracomment>
        <translation>ดาวน์โหลดไฟล์นี้ไม่ได้ ตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง</translation>
    </message>
    <message id="Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.">
        <source>Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.</source>
        <translation>การลบบัญชีจะออกจากระบบให้คุณทุกที่และลบชื่อกับอีเมลของคุณอย่างถาวร คำตอบที่ส่งไปแล้วยังอยู่ในประวัติบทสนทนาของเวิร์กสเปซ โดยไม่มีชื่อคุณ</translation>
    </message>
    <message id="Delete Account">
        <source>Delete Account</source>
        <extracomment>Destructive button that deletes the account</extracomment>
        <translation>ลบบัญชี</translation>
    </message>
    <message id="Include the version number when you report a problem — it is the only way to tell which build you are running.">
        <source>Include the version number when you report a problem — it is the only way to tell which build you are running.</source>
        <translation>ใส่หมายเลขเวอร์ชันเมื่อรายงานปัญหา — เป็นวิธีเดียวที่จะรู้ว่าคุณใช้บิลด์ใดอยู่</translation>
    </message>
    <message id="Provided by">
        <source>Provided by</source>
        <translation>ให้บริการโดย</translation>
    </message>
    <message id="You are signed out on every device, and you can’t sign in again.">
        <source>You are signed out on every device, and you can’t sign in again.</source>
        <translation>คุณจะถูกออกจากระบบในทุกอุปกรณ์ และจะลงชื่อเข้าใช้อีกไม่ได้</translation>
    </message>
    <message id="Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.">
        <source>Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.</source>
        <translation>ชื่อ อีเมล และรูปโปรไฟล์ของคุณจะถูกลบ รหัสผ่านและการลงชื่อเข้าใช้ด้วย Google จะถูกยกเลิกการเชื่อมต่อ</translation>
    </message>
    <message id="Conversations still open and assigned to you go back to the team, so no customer is left waiting.">
        <source>Conversations still open and assigned to you go back to the team, so no customer is left waiting.</source>
        <translation>บทสนทนาที่ยังเปิดอยู่และมอบหมายให้คุณจะกลับไปที่ทีม จึงไม่มีลูกค้าต้องรอ</translation>
    </message>
    <message id="Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.">
        <source>Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.</source>
        <translation>คำตอบที่คุณส่งไปแล้วยังอยู่ในประวัติบทสนทนาของเวิร์กสเปซ และบันทึกการตรวจสอบจะถูกเก็บไว้ — โดยไม่แสดงชื่อหรืออีเมลของคุณอีก</translation>
    </message>
    <message id="This can’t be undone. Your administrator can’t restore the account.">
        <source>This can’t be undone. Your administrator can’t restore the account.</source>
        <translation>การดำเนินการนี้ย้อนกลับไม่ได้ ผู้ดูแลของคุณกู้คืนบัญชีไม่ได้</translation>
    </message>
    <message id="Resend code">
        <source>Resend code</source>
        <translation>ส่งรหัสอีกครั้ง</translation>
    </message>
    <message id="You will be asked to confirm it’s you before anything is deleted.">
        <source>You will be asked to confirm it’s you before anything is deleted.</source>
        <translation>ก่อนลบสิ่งใด ระบบจะขอให้คุณยืนยันว่าเป็นคุณจริง</translation>
    </message>
    <message id="What happens">
        <source>What happens</source>
        <translation>สิ่งที่จะเกิดขึ้น</translation>
    </message>
    <message id="deleteAccount.intro.ownerNote">
        <source>If you own this workspace, the next step shows what happens to it before anything is deleted.</source>
        <extracomment>Bullet on the first Delete Account screen, shown to everyone</extracomment>
        <translation>หากคุณเป็นเจ้าของเวิร์กสเปซนี้ ขั้นตอนถัดไปจะแสดงว่าจะเกิดอะไรขึ้นกับเวิร์กสเปซก่อนลบสิ่งใด</translation>
    </message>
    <message id="Continue">
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message id="deleteAccount.owner.choose.header">
        <source>Choose the New Owner</source>
        <translation>เลือกเจ้าของคนใหม่</translation>
    </message>
    <message id="deleteAccount.owner.choose.footer">
        <source>Only admins and agents can become the owner.</source>
        <translation>เฉพาะผู้ดูแลและเอเจนต์เท่านั้นที่เป็นเจ้าของได้</translation>
    </message>
    <message id="deleteAccount.owner.transfer.header">
        <source>New Owner</source>
        <translation>เจ้าของคนใหม่</translation>
    </message>
    <message id="deleteAccount.owner.transfer.change">
        <source>Choose Someone Else</source>
        <translation>เลือกคนอื่น</translation>
    </message>
    <message id="deleteAccount.owner.workspace.header">
        <source>Your Workspace Will Be Deleted Too</source>
        <translation>เวิร์กสเปซของคุณจะถูกลบด้วย</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletData">
        <source>Conversations, contacts, inboxes, quick replies, knowledge, and settings are permanently deleted.</source>
        <translation>บทสนทนา รายชื่อติดต่อ กล่องข้อความ การตอบกลับด่วน ความรู้ และการตั้งค่าจะถูกลบอย่างถาวร</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletWidget">
        <source>Chat widgets and integrations connected to this workspace stop working.</source>
        <translation>วิดเจ็ตแชตและการเชื่อมต่อที่ผูกกับเวิร์กสเปซนี้จะหยุดทำงาน</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletUndo">
        <source>This can’t be undone, and we can’t restore the workspace.</source>
        <translation>การดำเนินการนี้ย้อนกลับไม่ได้ และเรากู้คืนเวิร์กสเปซไม่ได้</translation>
    </message>
    <message id="Confirm it’s you">
        <source>Confirm it’s you</source>
        <translation>ยืนยันว่าเป็นคุณ</translation>
    </message>
    <message id="Current password">
        <source>Current password</source>
        <translation>รหัสผ่านปัจจุบัน</translation>
    </message>
    <message id="6-digit code">
        <source>6-digit code</source>
        <translation>รหัส 6 หลัก</translation>
    </message>
    <message id="Resend code in %1s">
        <source>Resend code in %1s</source>
        <translation>ส่งรหัสอีกครั้งใน %1 วินาที</translation>
    </message>
    <message id="Can’t delete this account">
        <source>Can’t delete this account</source>
        <translation>ลบบัญชีนี้ไม่ได้</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertTitle">
        <source>Delete your account and workspace?</source>
        <extracomment>Final confirmation title for a sole workspace owner</extracomment>
        <translation>ลบบัญชีและเวิร์กสเปซของคุณหรือไม่</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertTitle">
        <source>Hand over the workspace and delete your account?</source>
        <extracomment>Final confirmation title for a workspace owner who hands over ownership</extracomment>
        <translation>ส่งมอบเวิร์กสเปซและลบบัญชีของคุณหรือไม่</translation>
    </message>
    <message id="Delete your account?">
        <source>Delete your account?</source>
        <extracomment>Final confirmation title for account deletion</extracomment>
        <translation>ลบบัญชีของคุณหรือไม่</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertMessage">
        <source>%1 becomes the owner. You will be signed out everywhere and won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = new owner&apos;s name</extracomment>
        <translation>%1 จะเป็นเจ้าของ คุณจะถูกออกจากระบบทุกที่และจะลงชื่อเข้าใช้อีกไม่ได้ การดำเนินการนี้ย้อนกลับไม่ได้</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertMessage">
        <source>“%1” and everything in it will be permanently deleted, and you won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = workspace name</extracomment>
        <translation>“%1” และทุกอย่างในนั้นจะถูกลบอย่างถาวร และคุณจะลงชื่อเข้าใช้อีกไม่ได้ การดำเนินการนี้ย้อนกลับไม่ได้</translation>
    </message>
    <message id="This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.">
        <source>This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.</source>
        <extracomment>Final confirmation message for account deletion</extracomment>
        <translation>การดำเนินการนี้ย้อนกลับไม่ได้ คุณจะถูกออกจากระบบทุกที่และจะลงชื่อเข้าใช้อีกไม่ได้</translation>
    </message>
    <message id="deleteAccount.owner.workspace.button">
        <source>Delete Account and Workspace</source>
        <extracomment>Destructive button for a sole workspace owner</extracomment>
        <translation>ลบบัญชีและเวิร์กสเปซ</translation>
    </message>
    <message id="deleteAccount.footer.password">
        <source>Your password confirms that it’s you — not just someone holding this phone.</source>
        <extracomment>Footer under the password field in account deletion</extracomment>
        <translation>รหัสผ่านยืนยันว่าเป็นคุณจริง ๆ ไม่ใช่แค่คนที่ถืออุปกรณ์นี้อยู่</translation>
    </message>
    <message id="deleteAccount.footer.codeSentTo">
        <source>Your account has no password, so we emailed a confirmation code to %1.</source>
        <extracomment>Footer in account deletion. %1 = masked email address</extracomment>
        <translation>บัญชีของคุณไม่มีรหัสผ่าน เราจึงส่งรหัสยืนยันทางอีเมลไปที่ %1</translation>
    </message>
    <message id="deleteAccount.footer.codeSent">
        <source>Your account has no password, so we emailed a confirmation code.</source>
        <extracomment>Footer in account deletion when the address is unknown</extracomment>
        <translation>บัญชีของคุณไม่มีรหัสผ่าน เราจึงส่งรหัสยืนยันทางอีเมลแล้ว</translation>
    </message>
    <message id="deleteAccount.footer.expires">
        <source> It expires in %1 minutes.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it. %1 = minutes</extracomment>
        <translation> รหัสจะหมดอายุใน %1 นาที</translation>
    </message>
    <message id="deleteAccount.footer.reused">
        <source> A code was sent moments ago — use that one, it is still valid.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it.</extracomment>
        <translation> เพิ่งส่งรหัสไปเมื่อสักครู่ — ใช้รหัสนั้นได้เลย ยังใช้ได้อยู่</translation>
    </message>
    <message id="deleteAccount.owner.choose.explanation">
        <source>You own “%1”. Before your account is deleted, ownership passes to the teammate you choose. They get full control of the workspace, and everything in it stays as it is.</source>
        <extracomment>Explanation above the list of possible new owners. %1 = workspace name</extracomment>
        <translation>คุณเป็นเจ้าของ “%1” ก่อนลบบัญชีของคุณ ความเป็นเจ้าของจะโอนไปยังเพื่อนร่วมทีมที่คุณเลือก เขาจะควบคุมเวิร์กสเปซได้เต็มที่ และทุกอย่างในนั้นจะยังคงเหมือนเดิม</translation>
    </message>
    <message id="deleteAccount.owner.transfer.bullet">
        <source>%1 becomes the owner of “%2”. Everything else in the workspace stays as it is.</source>
        <extracomment>%1 = new owner&apos;s name, %2 = workspace name</extracomment>
        <translation>%1 จะเป็นเจ้าของ “%2” ส่วนอื่น ๆ ในเวิร์กสเปซจะยังคงเหมือนเดิม</translation>
    </message>
    <message id="deleteAccount.owner.workspace.explanation">
        <source>You’re the only member of “%1”, so deleting your account also permanently deletes the workspace and everything in it. No one else loses access.</source>
        <extracomment>%1 = workspace name</extracomment>
        <translation>คุณเป็นสมาชิกคนเดียวของ “%1” การลบบัญชีจึงลบเวิร์กสเปซและทุกอย่างในนั้นอย่างถาวรด้วย ไม่มีใครอื่นเสียสิทธิ์เข้าถึง</translation>
    </message>
    <message id="deleteAccount.role.admin">
        <source>Admin</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>ผู้ดูแล</translation>
    </message>
    <message id="deleteAccount.role.agent">
        <source>Agent</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>เอเจนต์</translation>
    </message>
    <message id="deleteAccount.blocked.noSuccessor">
        <source>No one else in this workspace can take over as owner, so your account can’t be deleted here. Contact us and we’ll help.</source>
        <extracomment>The other members are all view-only, so no one can become the owner</extracomment>
        <translation>ไม่มีใครในเวิร์กสเปซนี้รับเป็นเจ้าของแทนได้ จึงลบบัญชีของคุณที่นี่ไม่ได้ ติดต่อเรา แล้วเราจะช่วย</translation>
    </message>
    <message id="deleteAccount.blocked.needsHelp">
        <source>This workspace needs our help before it can be deleted. Contact us and we’ll take care of it.</source>
        <extracomment>Sole owner cannot delete the workspace in the app yet. Never mention prices, plans, subscriptions, or billing.</extracomment>
        <translation>เวิร์กสเปซนี้ต้องให้เราช่วยก่อนจึงจะลบได้ ติดต่อเรา แล้วเราจะดำเนินการให้</translation>
    </message>
    <message id="deleteAccount.blocked.ownerContact">
        <source>You own this workspace, so this account can’t be deleted from the app right now. Contact us and we’ll help.</source>
        <extracomment>Owner deletion is not available (server not updated). Do not mention the web admin, plans, or billing.</extracomment>
        <translation>คุณเป็นเจ้าของเวิร์กสเปซนี้ จึงยังลบบัญชีนี้จากแอปไม่ได้ในตอนนี้ ติดต่อเรา แล้วเราจะช่วย</translation>
    </message>
    <message id="deleteAccount.blocked.platformAdmin">
        <source>Platform administrator accounts can’t be deleted from the app. Contact support.</source>
        <extracomment>Account deletion blocked for platform admins</extracomment>
        <translation>บัญชีผู้ดูแลแพลตฟอร์มลบจากแอปไม่ได้ โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message id="deleteAccount.blocked.suspended">
        <source>This account is suspended. Contact support before deleting it.</source>
        <extracomment>Account deletion blocked: account suspended</extracomment>
        <translation>บัญชีนี้ถูกระงับ โปรดติดต่อฝ่ายสนับสนุนก่อนลบ</translation>
    </message>
    <message id="deleteAccount.blocked.impersonation">
        <source>An account can only be deleted by the person signed in to it.</source>
        <extracomment>Account deletion blocked during impersonation</extracomment>
        <translation>ลบบัญชีได้เฉพาะเจ้าของที่ลงชื่อเข้าใช้บัญชีนั้นเท่านั้น</translation>
    </message>
    <message id="deleteAccount.blocked.alreadyDeleted">
        <source>This account has already been deleted. Sign out to finish.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>บัญชีนี้ถูกลบไปแล้ว ออกจากระบบเพื่อดำเนินการให้เสร็จ</translation>
    </message>
    <message id="deleteAccount.blocked.updateApp">
        <source>This version of the app can’t complete this step for your account. Update the app and try again.</source>
        <extracomment>The server asked for something this app version doesn&apos;t understand. Do not mention the web admin.</extracomment>
        <translation>แอปเวอร์ชันนี้ทำขั้นตอนนี้ให้บัญชีของคุณไม่ได้ โปรดอัปเดตแอปแล้วลองอีกครั้ง</translation>
    </message>
    <message id="deleteAccount.error.tooManyAttempts">
        <source>Too many attempts. Wait a minute and try again.</source>
        <extracomment>Rate limited on account deletion</extracomment>
        <translation>ลองหลายครั้งเกินไป โปรดรอสักครู่แล้วลองอีกครั้ง</translation>
    </message>
    <message id="deleteAccount.error.membersChanged">
        <source>The members of this workspace have changed. Review and try again.</source>
        <extracomment>The chosen new owner is no longer available, or someone joined the workspace</extracomment>
        <translation>สมาชิกของเวิร์กสเปซนี้เปลี่ยนไป โปรดตรวจสอบแล้วลองอีกครั้ง</translation>
    </message>
    <message id="deleteAccount.error.codeCooldown">
        <source>A code was just sent. Check your email.</source>
        <extracomment>Resend requested too soon</extracomment>
        <translation>เพิ่งส่งรหัสไป โปรดตรวจสอบอีเมลของคุณ</translation>
    </message>
    <message id="deleteAccount.error.notFromApp">
        <source>This account can’t be deleted from the app. Contact support.</source>
        <extracomment>Account can&apos;t be deleted in the app</extracomment>
        <translation>บัญชีนี้ลบจากแอปไม่ได้ โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message id="deleteAccount.error.alreadyDeleted">
        <source>This account has already been deleted.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>บัญชีนี้ถูกลบไปแล้ว</translation>
    </message>
    <message id="deleteAccount.error.required">
        <source>Enter your password or code to continue.</source>
        <extracomment>Confirmation field is empty</extracomment>
        <translation>ป้อนรหัสผ่านหรือรหัสยืนยันเพื่อดำเนินการต่อ</translation>
    </message>
    <message id="deleteAccount.error.mismatch">
        <source>That didn’t match. Check what you entered and try again.</source>
        <extracomment>Wrong password or code. Must not say which one.</extracomment>
        <translation>ไม่ตรงกัน โปรดตรวจสอบสิ่งที่ป้อนแล้วลองอีกครั้ง</translation>
    </message>
    <message id="Flagged">
        <source>Flagged</source>
        <translation>ติดธงแล้ว</translation>
    </message>
    <message id="Status">
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message id="To do">
        <source>To do</source>
        <translation>ต้องทำ</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="Show all">
        <source>Show all</source>
        <translation>แสดงทั้งหมด</translation>
    </message>
    <message id="Reopen">
        <source>Reopen</source>
        <translation>เปิดอีกครั้ง</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>โน้ต</translation>
    </message>
    <message id="Flagged message">
        <source>Flagged message</source>
        <translation>ข้อความที่ติดธง</translation>
    </message>
    <message id="Conversation">
        <source>Conversation</source>
        <translation>การสนทนา</translation>
    </message>
    <message id="Leave this empty and save to remove the note.">
        <source>Leave this empty and save to remove the note.</source>
        <translation>เว้นว่างไว้แล้วบันทึกเพื่อลบโน้ต</translation>
    </message>
    <message id="Period">
        <source>Period</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message id="Team">
        <source>Team</source>
        <translation>ทีม</translation>
    </message>
    <message id="No activity in this period.">
        <source>No activity in this period.</source>
        <translation>ไม่มีกิจกรรมในช่วงเวลานี้</translation>
    </message>
    <message id="AI Assistant">
        <source>AI Assistant</source>
        <translation>ผู้ช่วย AI</translation>
    </message>
    <message id="Ratings given to AI-handled conversations">
        <source>Ratings given to AI-handled conversations</source>
        <translation>คะแนนที่ได้จากการสนทนาที่ AI ดูแล</translation>
    </message>
    <message id="Replies, response times, and customer ratings for everyone in your workspace.">
        <source>Replies, response times, and customer ratings for everyone in your workspace.</source>
        <translation>การตอบกลับ เวลาตอบ และคะแนนจากลูกค้าของทุกคนในพื้นที่ทำงาน</translation>
    </message>
    <message id="Team stats">
        <source>Team stats</source>
        <translation>สถิติทีม</translation>
    </message>
    <message id="saved.byline.flaggedBy">
        <source>Flagged by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who flagged the message</extracomment>
        <translation>ติดธงโดย %1</translation>
    </message>
    <message id="saved.byline.doneBy">
        <source>Done by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who completed the item</extracomment>
        <translation>เสร็จโดย %1</translation>
    </message>
    <message id="saved.byline.done">
        <source>Done</source>
        <extracomment>Flagged list byline when the completer is unknown</extracomment>
        <translation>เสร็จแล้ว</translation>
    </message>
    <message id="mac.saved.empty.all">
        <source>No flagged messages yet.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (All filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>ยังไม่มีข้อความที่ติดธง
คลิกขวาที่ข้อความในการสนทนาเพื่อติดธง</translation>
    </message>
    <message id="mac.saved.empty.todo">
        <source>Nothing to follow up on.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (To do filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>ไม่มีรายการที่ต้องติดตาม
คลิกขวาที่ข้อความในการสนทนาเพื่อติดธง</translation>
    </message>
    <message id="saved.empty.done">
        <source>No completed items yet.</source>
        <extracomment>Flagged list empty state (Done filter)</extracomment>
        <translation>ยังไม่มีรายการที่เสร็จแล้ว</translation>
    </message>
    <message id="teamStats.period.week">
        <source>7d</source>
        <extracomment>Team stats period picker: last 7 days (keep it short)</extracomment>
        <translation>7 วัน</translation>
    </message>
    <message id="teamStats.period.month">
        <source>30d</source>
        <extracomment>Team stats period picker: last 30 days (keep it short)</extracomment>
        <translation>30 วัน</translation>
    </message>
    <message id="teamStats.period.quarter">
        <source>90d</source>
        <extracomment>Team stats period picker: last 90 days (keep it short)</extracomment>
        <translation>90 วัน</translation>
    </message>
    <message id="teamStats.period.year">
        <source>1y</source>
        <extracomment>Team stats period picker: last year (keep it short)</extracomment>
        <translation>1 ปี</translation>
    </message>
    <message id="teamStats.memberLine">
        <source>%1 replies · %2 resolved · FRT %3</source>
        <extracomment>Team stats row. %1 = replies count, %2 = resolved count, %3 = median first response time (FRT)</extracomment>
        <translation>ตอบ %1 · แก้ไขแล้ว %2 · ตอบครั้งแรก %3</translation>
    </message>
    <message id="teamStats.a11yRating">
        <source>Average rating %1 from %2 ratings</source>
        <extracomment>Screen reader. %1 = average rating (e.g. 4.6), %2 = number of ratings</extracomment>
        <translation>คะแนนเฉลี่ย %1 จาก %2 คะแนน</translation>
    </message>
    <message id="teamStats.a11yNoRatings">
        <source>No ratings yet</source>
        <extracomment>Screen reader: no ratings</extracomment>
        <translation>ยังไม่มีคะแนน</translation>
    </message>
    <message id="teamStats.avgRatingCount">
        <source>Avg. rating (%1)</source>
        <extracomment>Team stats tile: average customer rating. %1 = number of ratings</extracomment>
        <translation>คะแนนเฉลี่ย (%1)</translation>
    </message>
    <message id="teamStats.avgRating">
        <source>Avg. rating</source>
        <extracomment>Team stats tile: average customer rating</extracomment>
        <translation>คะแนนเฉลี่ย</translation>
    </message>
    <message id="Last %1 days">
        <source>Last %1 days</source>
        <translation>%1 วันที่ผ่านมา</translation>
    </message>
    <message id="teamStats.frtWindowNote">
        <source>First response is measured over the last %1 days.</source>
        <extracomment>Team stats footnote shown for the 1-year period: the first-response time only covers the last N days (the server caps it at 90). %1 = number of days</extracomment>
        <translation>เวลาตอบครั้งแรกวัดจาก %1 วันที่ผ่านมา</translation>
    </message>
    <message id="mac.report.updated">
        <source>Updated %1. Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer. %1 is the date and time the numbers were generated. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>อัปเดตเมื่อ %1 กด Ctrl+R เพื่อรีเฟรช</translation>
    </message>
    <message id="mac.report.refreshHint">
        <source>Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer when there is no timestamp. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>กด Ctrl+R เพื่อรีเฟรช</translation>
    </message>
    <message id="teamStats.replies">
        <source>Replies</source>
        <extracomment>Team stats tile: number of agent replies</extracomment>
        <translation>การตอบกลับ</translation>
    </message>
    <message id="teamStats.firstResponse">
        <source>First response (median)</source>
        <extracomment>Team stats tile: median first response time</extracomment>
        <translation>ตอบครั้งแรก (มัธยฐาน)</translation>
    </message>
    <message id="teamStats.avgResolve">
        <source>Avg. time to resolve</source>
        <extracomment>Team stats tile: average time to resolve</extracomment>
        <translation>เวลาแก้ไขเฉลี่ย</translation>
    </message>
    <message id="media.video.pause">
        <source>Pause video</source>
        <extracomment>Screen-reader label of the pause button of the video player</extracomment>
        <translation>หยุดวิดีโอชั่วคราว</translation>
    </message>
    <message id="media.video.play">
        <source>Play video</source>
        <extracomment>Screen-reader label of the play button of the video player</extracomment>
        <translation>เล่นวิดีโอ</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <extracomment>Generic close button</extracomment>
        <translation>ปิด</translation>
    </message>
    <message id="message.video.unsupported">
        <source>This video can&apos;t be played in the app.</source>
        <extracomment>A video whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>ไม่สามารถเล่นวิดีโอนี้ในแอปได้</translation>
    </message>
    <message id="common.openInBrowser">
        <source>Open in Browser</source>
        <extracomment>Button that opens an attachment or link in the browser</extracomment>
        <translation>เปิดในเบราว์เซอร์</translation>
    </message>
    <message id="media.audio.unavailableWhileDictating">
        <source>Unavailable while dictating</source>
        <extracomment>Voice message playback is disabled during dictation</extracomment>
        <translation>ใช้ไม่ได้ขณะป้อนตามคำบอก</translation>
    </message>
    <message id="message.audio.playbackFailed">
        <source>Couldn&apos;t play. Click play to retry.</source>
        <extracomment>Voice message playback failed</extracomment>
        <translation>เล่นไม่ได้ คลิกเล่นเพื่อลองอีกครั้ง</translation>
    </message>
    <message id="message.audio.pause">
        <source>Pause voice message</source>
        <extracomment>Screen-reader label of the pause button on a voice message</extracomment>
        <translation>หยุดข้อความเสียงชั่วคราว</translation>
    </message>
    <message id="message.audio.play">
        <source>Play voice message</source>
        <extracomment>Screen-reader label of the play button on a voice message</extracomment>
        <translation>เล่นข้อความเสียง</translation>
    </message>
    <message id="media.audio.unavailableWhileDictatingA11y">
        <source>Voice messages can’t be played while you’re dictating. Stop dictation first.</source>
        <extracomment>Screen-reader explanation on the play button of a voice message while dictating</extracomment>
        <translation>เล่นข้อความเสียงไม่ได้ขณะป้อนตามคำบอก โปรดหยุดการป้อนตามคำบอกก่อน</translation>
    </message>
    <message id="message.audio.unsupported">
        <source>This audio can&apos;t be played in the app.</source>
        <extracomment>A voice message whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>ไม่สามารถเล่นเสียงนี้ในแอปได้</translation>
    </message>
    <message id="message.transcript.label">
        <source>Transcript</source>
        <extracomment>Label before the transcript of a voice message, read by screen readers</extracomment>
        <translation>ข้อความถอดเสียง</translation>
    </message>
    <message id="message.transcript.pending">
        <source>Transcribing…</source>
        <extracomment>A voice message&apos;s transcript is being made</extracomment>
        <translation>กำลังถอดเสียง…</translation>
    </message>
    <message id="message.ai.typing">
        <source>AI is typing…</source>
        <extracomment>Shown while the AI reply is streaming in</extracomment>
        <translation>AI กำลังพิมพ์…</translation>
    </message>
    <message id="aiTrace.tools.ok">
        <source>OK</source>
        <extracomment>AI trace: a tool call succeeded</extracomment>
        <translation>สำเร็จ</translation>
    </message>
    <message id="aiTrace.tools.failed">
        <source>Failed</source>
        <extracomment>AI trace: a tool call failed</extracomment>
        <translation>ล้มเหลว</translation>
    </message>
    <message id="aiTrace.title">
        <source>AI trace</source>
        <extracomment>Title of the sheet showing how an AI reply was produced</extracomment>
        <translation>การติดตาม AI</translation>
    </message>
    <message id="aiTrace.unavailable">
        <source>No trace was recorded for this reply.</source>
        <extracomment>AI trace sheet: this AI reply has no trace (e.g. older replies)</extracomment>
        <translation>ไม่มีการบันทึกการติดตามสำหรับคำตอบนี้</translation>
    </message>
    <message id="aiTrace.notFound">
        <source>Couldn’t find this reply in the recent messages, so its trace can’t be shown. It may have been deleted — or try again in a moment.</source>
        <extracomment>AI trace sheet: the reply could not be located when fetching its trace (different from &apos;no trace recorded&apos;)</extracomment>
        <translation>ไม่พบคำตอบนี้ในข้อความล่าสุด จึงแสดงการติดตามไม่ได้ อาจถูกลบไปแล้ว หรือลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message id="aiTrace.loading">
        <source>Loading trace…</source>
        <extracomment>AI trace sheet: fetching the trace from the server</extracomment>
        <translation>กำลังโหลดการติดตาม…</translation>
    </message>
    <message id="message.meta.trace">
        <source>Trace</source>
        <extracomment>Small link under an AI reply that opens how the AI produced it (same as the web inbox &apos;Trace&apos;)</extracomment>
        <translation>ติดตาม</translation>
    </message>
    <message id="aiTrace.menuItem">
        <source>View AI trace</source>
        <extracomment>Long-press menu item on an AI reply: shows how the reply was produced</extracomment>
        <translation>ดูการติดตาม AI</translation>
    </message>
    <message id="message.ai.streamingA11y">
        <source>AI Assistant is writing a reply</source>
        <extracomment>Screen reader label while the AI reply is streaming</extracomment>
        <translation>ผู้ช่วย AI กำลังเขียนคำตอบ</translation>
    </message>
    <message id="aiTrace.retrieval.skippedSmallTalk">
        <source>Skipped — small talk</source>
        <extracomment>AI trace: knowledge base not searched because the message was small talk</extracomment>
        <translation>ข้าม — คุยทั่วไป</translation>
    </message>
    <message id="aiTrace.retrieval.skippedRagDisabled">
        <source>Skipped — knowledge base off</source>
        <extracomment>AI trace: knowledge base not searched because it is turned off</extracomment>
        <translation>ข้าม — ปิดฐานความรู้อยู่</translation>
    </message>
    <message id="aiTrace.retrieval.skippedNoQuery">
        <source>Skipped — nothing to search</source>
        <extracomment>AI trace: knowledge base not searched because there was no question text</extracomment>
        <translation>ข้าม — ไม่มีอะไรให้ค้นหา</translation>
    </message>
    <message id="aiTrace.retrieval.keyword">
        <source>Keyword fallback</source>
        <extracomment>AI trace: knowledge base searched by keywords because vector search was unavailable</extracomment>
        <translation>ค้นหาด้วยคำสำคัญแทน</translation>
    </message>
    <message id="aiTrace.retrieval.embedding">
        <source>Vector search</source>
        <extracomment>AI trace: knowledge base searched by vector similarity</extracomment>
        <translation>ค้นหาแบบเวกเตอร์</translation>
    </message>
    <message id="aiTrace.refusal.retrievalUnavailable">
        <source>Could not search the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base could not be searched</extracomment>
        <translation>ค้นหาฐานความรู้ไม่ได้</translation>
    </message>
    <message id="aiTrace.refusal.noKnowledge">
        <source>No evidence in the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base had nothing relevant</extracomment>
        <translation>ไม่มีหลักฐานในฐานความรู้</translation>
    </message>
    <message id="aiTrace.refusal.handedOff">
        <source>refused, handed to a human</source>
        <extracomment>AI trace: the AI refused and handed the conversation to a human</extracomment>
        <translation>ปฏิเสธ และส่งต่อให้เจ้าหน้าที่</translation>
    </message>
    <message id="aiTrace.refusal.noHandoff">
        <source>refused, handoff is off for this workspace</source>
        <extracomment>AI trace: the AI refused; handoff to humans is turned off</extracomment>
        <translation>ปฏิเสธ และปิดการส่งต่อในพื้นที่ทำงานนี้</translation>
    </message>
    <message id="aiTrace.handoff.byRefusal">
        <source>forced by the refusal rule</source>
        <extracomment>AI trace: handoff was forced because the AI had no evidence</extracomment>
        <translation>บังคับโดยกฎการปฏิเสธ</translation>
    </message>
    <message id="aiTrace.handoff.byModel">
        <source>decided by the model</source>
        <extracomment>AI trace: the model itself decided to hand off</extracomment>
        <translation>โมเดลเป็นผู้ตัดสินใจ</translation>
    </message>
    <message id="aiTrace.handoff.customerRequest">
        <source>Visitor asked for a human</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>ผู้เยี่ยมชมขอคุยกับเจ้าหน้าที่</translation>
    </message>
    <message id="aiTrace.handoff.missingKnowledge">
        <source>No knowledge to answer</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>ไม่มีความรู้สำหรับตอบ</translation>
    </message>
    <message id="aiTrace.handoff.unsupportedRequest">
        <source>AI cannot perform this</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>AI ทำสิ่งนี้ไม่ได้</translation>
    </message>
    <message id="aiTrace.handoff.policyRestriction">
        <source>Policy restriction</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>ข้อจำกัดตามนโยบาย</translation>
    </message>
    <message id="aiTrace.handoff.toolFailure">
        <source>Tool or provider failure</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>เครื่องมือหรือผู้ให้บริการขัดข้อง</translation>
    </message>
    <message id="aiTrace.handoff.pendingClarification">
        <source>Needs a human to keep asking</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>ต้องให้เจ้าหน้าที่ถามต่อ</translation>
    </message>
    <message id="aiTrace.handoff.usageLimit">
        <source>AI usage limit reached</source>
        <extracomment>AI trace handoff reason. Must not mention prices, plans, quotas or purchases.</extracomment>
        <translation>ใช้ AI ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message id="aiTrace.handoff.unspecified">
        <source>Not stated</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>ไม่ระบุ</translation>
    </message>
    <message id="aiTrace.omitted">
        <source>+%1 more not recorded</source>
        <extracomment>AI trace: more entries existed but were not stored. %1 = count</extracomment>
        <translation>อีก %1 รายการไม่ได้บันทึก</translation>
    </message>
    <message id="aiTrace.mode.none">
        <source>No lookup needed</source>
        <extracomment>AI trace: the question did not need a knowledge base lookup</extracomment>
        <translation>ไม่ต้องค้นหา</translation>
    </message>
    <message id="aiTrace.mode.required">
        <source>Product fact — evidence required</source>
        <extracomment>AI trace: the question is about a product fact and must be backed by the knowledge base</extracomment>
        <translation>ข้อเท็จจริงของสินค้า — ต้องมีหลักฐาน</translation>
    </message>
    <message id="aiTrace.mode.optional">
        <source>Optional evidence</source>
        <extracomment>AI trace: knowledge base evidence is optional for this question</extracomment>
        <translation>หลักฐานไม่บังคับ</translation>
    </message>
    <message id="aiTrace.retrieval.passages">
        <source>%1 passages</source>
        <extracomment>AI trace: number of knowledge base passages that were used. %1 = count</extracomment>
        <translation>%1 ข้อความ</translation>
    </message>
    <message id="aiTrace.retrieval.failed">
        <source>Retrieval failed</source>
        <extracomment>AI trace: the knowledge base search failed</extracomment>
        <translation>การค้นหาล้มเหลว</translation>
    </message>
    <message id="aiTrace.retrieval.empty">
        <source>No match</source>
        <extracomment>AI trace: the knowledge base search found nothing</extracomment>
        <translation>ไม่พบที่ตรงกัน</translation>
    </message>
    <message id="aiTrace.source.fallback">
        <source>Static fallback</source>
        <extracomment>AI trace: a fixed fallback text was sent instead of calling the model</extracomment>
        <translation>ข้อความสำรองแบบตายตัว</translation>
    </message>
    <message id="aiTrace.source.refusal">
        <source>Not called (refused)</source>
        <extracomment>AI trace: the model was not called because the AI refused</extracomment>
        <translation>ไม่ได้เรียกใช้ (ปฏิเสธ)</translation>
    </message>
    <message id="aiTrace.source.llm">
        <source>LLM</source>
        <extracomment>AI trace: a language model wrote the reply</extracomment>
        <translation>LLM</translation>
    </message>
    <message id="aiTrace.quality.retries">
        <source>rewritten %1 times</source>
        <extracomment>AI trace: the draft was rewritten by the quality check. %1 = count</extracomment>
        <translation>เขียนใหม่ %1 ครั้ง</translation>
    </message>
    <message id="aiTrace.quality.fallbackUsed">
        <source>safe fallback used</source>
        <extracomment>AI trace: a safe fallback wording replaced the draft</extracomment>
        <translation>ใช้ข้อความสำรองที่ปลอดภัย</translation>
    </message>
    <message id="aiTrace.quality.clean">
        <source>passed first time</source>
        <extracomment>AI trace: the draft passed the quality check without rewrites</extracomment>
        <translation>ผ่านตั้งแต่ครั้งแรก</translation>
    </message>
    <message id="aiTrace.step.classify">
        <source>Classify</source>
        <extracomment>AI trace step</extracomment>
        <translation>จัดประเภท</translation>
    </message>
    <message id="aiTrace.step.retrieve">
        <source>Retrieve</source>
        <extracomment>AI trace step</extracomment>
        <translation>ค้นคืน</translation>
    </message>
    <message id="aiTrace.step.toolCall">
        <source>Call tools</source>
        <extracomment>AI trace step</extracomment>
        <translation>เรียกใช้เครื่องมือ</translation>
    </message>
    <message id="aiTrace.step.refuse">
        <source>Refuse</source>
        <extracomment>AI trace step</extracomment>
        <translation>ปฏิเสธ</translation>
    </message>
    <message id="aiTrace.step.generate">
        <source>Generate</source>
        <extracomment>AI trace step</extracomment>
        <translation>สร้างคำตอบ</translation>
    </message>
    <message id="aiTrace.step.qualityRetry">
        <source>Retry</source>
        <extracomment>AI trace step: draft rewritten</extracomment>
        <translation>ลองใหม่</translation>
    </message>
    <message id="aiTrace.step.qualityFallback">
        <source>Safe fallback</source>
        <extracomment>AI trace step: safe fallback wording used</extracomment>
        <translation>ข้อความสำรองปลอดภัย</translation>
    </message>
    <message id="aiTrace.step.handoff">
        <source>Hand off</source>
        <extracomment>AI trace step</extracomment>
        <translation>ส่งต่อ</translation>
    </message>
    <message id="aiTrace.duration.ms">
        <source>%1 ms</source>
        <extracomment>AI trace: how long a tool call took. %1 = milliseconds, already formatted (e.g. 1,250)</extracomment>
        <translation>%1 มิลลิวินาที</translation>
    </message>
    <message id="aiTrace.tokens.value">
        <source>in %1 · out %2</source>
        <extracomment>AI trace: token usage. %1 = input tokens, %2 = output tokens</extracomment>
        <translation>เข้า %1 · ออก %2</translation>
    </message>
    <message id="aiTrace.vision.sent">
        <source>%1/%2 sent</source>
        <extracomment>AI trace: images sent to the model. %1 = sent, %2 = attachments</extracomment>
        <translation>ส่งแล้ว %1/%2</translation>
    </message>
    <message id="aiTrace.vision.degraded">
        <source>retried without images</source>
        <extracomment>AI trace: sending images failed, retried without them</extracomment>
        <translation>ลองใหม่โดยไม่มีรูปภาพ</translation>
    </message>
    <message id="aiTrace.vision.offPlatform">
        <source>off platform-wide</source>
        <extracomment>AI trace: image reading is turned off for the whole platform</extracomment>
        <translation>ปิดทั้งแพลตฟอร์ม</translation>
    </message>
    <message id="aiTrace.vision.offTenant">
        <source>off for this workspace</source>
        <extracomment>AI trace: image reading is turned off for this workspace</extracomment>
        <translation>ปิดสำหรับพื้นที่ทำงานนี้</translation>
    </message>
    <message id="aiTrace.vision.offModel">
        <source>model has no vision</source>
        <extracomment>AI trace: the model cannot read images</extracomment>
        <translation>โมเดลอ่านรูปภาพไม่ได้</translation>
    </message>
    <message id="aiTrace.intro">
        <source>How this AI reply was produced</source>
        <extracomment>Header above the overview in the AI trace sheet</extracomment>
        <translation>วิธีที่ AI สร้างคำตอบนี้</translation>
    </message>
    <message id="aiTrace.row.knowledgeMode">
        <source>Knowledge need</source>
        <extracomment>AI trace row label: how much evidence the question needed</extracomment>
        <translation>ความจำเป็นของความรู้</translation>
    </message>
    <message id="aiTrace.row.retrieval">
        <source>Retrieval</source>
        <extracomment>AI trace row label: knowledge base search</extracomment>
        <translation>การค้นหา</translation>
    </message>
    <message id="aiTrace.row.model">
        <source>Model</source>
        <extracomment>AI trace row label: the language model used</extracomment>
        <translation>โมเดล</translation>
    </message>
    <message id="aiTrace.row.quality">
        <source>Quality gate</source>
        <extracomment>AI trace row label: whether the draft passed the quality check</extracomment>
        <translation>การตรวจคุณภาพ</translation>
    </message>
    <message id="aiTrace.row.refusal">
        <source>Refused</source>
        <extracomment>AI trace row label: the AI refused to answer</extracomment>
        <translation>ปฏิเสธ</translation>
    </message>
    <message id="aiTrace.row.handoff">
        <source>Handoff</source>
        <extracomment>AI trace row label: the conversation was handed to a human</extracomment>
        <translation>การส่งต่อ</translation>
    </message>
    <message id="aiTrace.section.citations">
        <source>Knowledge cited</source>
        <extracomment>AI trace section: knowledge base documents the reply was based on</extracomment>
        <translation>ความรู้ที่อ้างอิง</translation>
    </message>
    <message id="aiTrace.row.query">
        <source>Search query</source>
        <extracomment>AI trace row label: the text used to search the knowledge base</extracomment>
        <translation>คำค้นหา</translation>
    </message>
    <message id="aiTrace.citations.none">
        <source>Nothing was cited for this reply.</source>
        <extracomment>AI trace: the knowledge base was searched but nothing was cited</extracomment>
        <translation>ไม่มีการอ้างอิงสำหรับคำตอบนี้</translation>
    </message>
    <message id="aiTrace.section.tools">
        <source>Tool calls</source>
        <extracomment>AI trace section: tools the AI called while answering</extracomment>
        <translation>การเรียกใช้เครื่องมือ</translation>
    </message>
    <message id="aiTrace.tools.none">
        <source>No tool calls</source>
        <extracomment>AI trace: the AI did not call any tools</extracomment>
        <translation>ไม่มีการเรียกใช้เครื่องมือ</translation>
    </message>
    <message id="aiTrace.section.details">
        <source>Details</source>
        <extracomment>AI trace section: technical details</extracomment>
        <translation>รายละเอียด</translation>
    </message>
    <message id="aiTrace.row.tokens">
        <source>Tokens</source>
        <extracomment>AI trace row label: token usage</extracomment>
        <translation>โทเค็น</translation>
    </message>
    <message id="aiTrace.row.supportState">
        <source>Detected state</source>
        <extracomment>AI trace row label: the support state the classifier detected</extracomment>
        <translation>สถานะที่ตรวจพบ</translation>
    </message>
    <message id="aiTrace.row.vision">
        <source>Images</source>
        <extracomment>AI trace row label: whether images were sent to the model</extracomment>
        <translation>รูปภาพ</translation>
    </message>
    <message id="aiTrace.retrieval.cacheHit">
        <source>embedding cached</source>
        <extracomment>AI trace: the search embedding came from cache</extracomment>
        <translation>embedding จากแคช</translation>
    </message>
    <message id="aiTrace.section.steps">
        <source>Steps</source>
        <extracomment>AI trace section: pipeline steps</extracomment>
        <translation>ขั้นตอน</translation>
    </message>
    <message id="aiConsent.dictation.title">
        <source>Dictation</source>
        <extracomment>Third-party AI notice: heading of the dictation (voice to text) row</extracomment>
        <translation>การพิมพ์ด้วยเสียง</translation>
    </message>
    <message id="aiConsent.translation.title">
        <source>Translate</source>
        <extracomment>Third-party AI notice: heading of the translation row</extracomment>
        <translation>แปล</translation>
    </message>
    <message id="aiConsent.dictation.body">
        <source>When you click the microphone, your voice recording is sent to OpenAI to turn it into text. Kestrio doesn’t keep the recording.</source>
        <extracomment>Third-party AI notice: what dictation sends and to whom</extracomment>
        <translation>เมื่อคุณคลิกไมโครโฟน เสียงที่บันทึกจะถูกส่งไปยัง OpenAI เพื่อแปลงเป็นข้อความ Kestrio จะไม่เก็บไฟล์เสียงไว้</translation>
    </message>
    <message id="aiConsent.translation.body">
        <source>When you click Translate, the message or draft you chose is sent to OpenAI to translate it. It may include your customer’s name or other details.</source>
        <extracomment>Third-party AI notice: what translation sends and to whom</extracomment>
        <translation>เมื่อคุณคลิกแปล ข้อความหรือฉบับร่างที่คุณเลือกจะถูกส่งไปยัง OpenAI เพื่อแปล ซึ่งอาจมีชื่อลูกค้าของคุณหรือรายละเอียดอื่นๆ</translation>
    </message>
    <message id="aiConsent.retention">
        <source>OpenAI may keep this content for a limited time to prevent abuse. You can turn this off anytime in Settings › AI Features.</source>
        <extracomment>Third-party AI notice: retention and how to withdraw consent. Use the app&apos;s own names for Settings and AI Features.</extracomment>
        <translation>OpenAI อาจเก็บเนื้อหานี้ไว้ชั่วระยะเวลาหนึ่งเพื่อป้องกันการใช้งานในทางที่ผิด คุณสามารถปิดได้ทุกเมื่อใน การตั้งค่า › ฟีเจอร์ AI</translation>
    </message>
    <message id="aiConsent.otherDomain">
        <source>If you use a workspace on a domain you connected, Dictation and Translate go to that domain instead, and its operator decides which AI service is used.</source>
        <extracomment>Third-party AI notice and Settings › AI Features: what happens on a domain the user connected (Connect Domain) instead of the default Kestrio domain. Use the app&apos;s own words for “domain you connected”, Dictation and Translate.</extracomment>
        <translation>หากคุณใช้พื้นที่ทำงานบนโดเมนที่คุณเชื่อมต่อไว้ การพิมพ์ด้วยเสียงและการแปลจะส่งไปยังโดเมนนั้นแทน และผู้ดูแลโดเมนจะเป็นผู้เลือกบริการ AI ที่ใช้</translation>
    </message>
    <message id="aiConsent.privacyLink">
        <source>Privacy details</source>
        <extracomment>Link on the third-party AI notice that opens the app privacy page</extracomment>
        <translation>รายละเอียดความเป็นส่วนตัว</translation>
    </message>
    <message id="aiConsent.title">
        <source>Dictation and Translate use OpenAI</source>
        <extracomment>Title of the one-time notice shown before the first dictation or translation. OpenAI is a company name, do not translate.</extracomment>
        <translation>การพิมพ์ด้วยเสียงและการแปลใช้ OpenAI</translation>
    </message>
    <message id="aiConsent.intro">
        <source>To turn your voice into text and to translate messages, Kestrio sends content to OpenAI, a third-party AI service. Nothing is sent until you agree.</source>
        <extracomment>Intro paragraph of the third-party AI notice</extracomment>
        <translation>เพื่อแปลงเสียงของคุณเป็นข้อความและแปลข้อความ Kestrio จะส่งเนื้อหาไปยัง OpenAI ซึ่งเป็นบริการ AI ของบุคคลที่สาม จะไม่มีการส่งสิ่งใดจนกว่าคุณจะยินยอม</translation>
    </message>
    <message id="aiConsent.agree">
        <source>Agree and Continue</source>
        <extracomment>Button on the third-party AI notice: give consent and continue with dictation / translation</extracomment>
        <translation>ยอมรับและดำเนินการต่อ</translation>
    </message>
    <message id="aiConsent.decline">
        <source>Not Now</source>
        <extracomment>Button on the third-party AI notice: don&apos;t send anything</extracomment>
        <translation>ไว้ภายหลัง</translation>
    </message>
    <message id="message.translate.panelLabel">
        <source>Translation</source>
        <extracomment>Small heading above the translated text shown under a message</extracomment>
        <translation>คำแปล</translation>
    </message>
    <message id="aiFeatures.settings.rowFooter">
        <source>Dictation and Translate use OpenAI, a third-party AI service.</source>
        <extracomment>Footer under the AI Features row on the Settings screen</extracomment>
        <translation>การพิมพ์ด้วยเสียงและการแปลใช้ OpenAI ซึ่งเป็นบริการ AI ของบุคคลที่สาม</translation>
    </message>
    <message id="aiFeatures.settings.title">
        <source>AI Features</source>
        <extracomment>Settings row and page title for third-party AI consent (dictation and translation)</extracomment>
        <translation>ฟีเจอร์ AI</translation>
    </message>
    <message id="aiFeatures.settings.on">
        <source>On</source>
        <extracomment>Settings › AI Features row value when consent is given</extracomment>
        <translation>เปิด</translation>
    </message>
    <message id="aiFeatures.settings.off">
        <source>Off</source>
        <extracomment>Settings › AI Features row value when consent is not given</extracomment>
        <translation>ปิด</translation>
    </message>
    <message id="aiFeatures.settings.footerOn">
        <source>When you use Dictation or Translate, content is sent to OpenAI. Turn this off to withdraw your consent.</source>
        <extracomment>Settings › AI Features footer while consent is given</extracomment>
        <translation>เมื่อคุณใช้การพิมพ์ด้วยเสียงหรือการแปล เนื้อหาจะถูกส่งไปยัง OpenAI ปิดตัวเลือกนี้เพื่อถอนความยินยอมของคุณ</translation>
    </message>
    <message id="aiFeatures.settings.footerOff">
        <source>Nothing is sent to OpenAI. The next time you use Dictation or Translate, Kestrio will ask you first.</source>
        <extracomment>Settings › AI Features footer while consent is not given</extracomment>
        <translation>จะไม่มีการส่งสิ่งใดไปยัง OpenAI ครั้งต่อไปที่คุณใช้การพิมพ์ด้วยเสียงหรือการแปล Kestrio จะถามคุณก่อน</translation>
    </message>
    <message id="aiFeatures.settings.toggle">
        <source>Allow Dictation and Translate</source>
        <extracomment>Settings › AI Features: switch that gives or withdraws consent</extracomment>
        <translation>อนุญาตการพิมพ์ด้วยเสียงและการแปล</translation>
    </message>
    <message id="aiFeatures.settings.whatIsSent">
        <source>What’s sent</source>
        <extracomment>Settings › AI Features: section header above the dictation / translation explanations</extracomment>
        <translation>สิ่งที่ถูกส่ง</translation>
    </message>
    <message id="message.translate.action">
        <source>Translate</source>
        <extracomment>Message context menu item: translate this incoming message</extracomment>
        <translation>แปล</translation>
    </message>
    <message id="message.translate.hideTranslation">
        <source>Hide translation</source>
        <extracomment>Collapse the translation shown under a message (button under the bubble and context menu item)</extracomment>
        <translation>ซ่อนคำแปล</translation>
    </message>
    <message id="message.translate.showTranslation">
        <source>Show translation</source>
        <extracomment>Switch a message to its translation</extracomment>
        <translation>แสดงคำแปล</translation>
    </message>
    <message id="message.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Incoming message translation in progress</extracomment>
        <translation>กำลังแปล…</translation>
    </message>
    <message id="message.translate.retryShort">
        <source>Translation failed — retry</source>
        <extracomment>Small red button under a message after translating it failed; clicking it retries</extracomment>
        <translation>แปลไม่สำเร็จ — ลองอีกครั้ง</translation>
    </message>
    <message id="message.translate.sameLanguage">
        <source>This message is already in your language.</source>
        <extracomment>Translation not needed: message is already in the app language</extracomment>
        <translation>ข้อความนี้เป็นภาษาของคุณอยู่แล้ว</translation>
    </message>
    <message id="composer.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Draft translation in progress</extracomment>
        <translation>กำลังแปล…</translation>
    </message>
    <message id="composer.translate.button">
        <source>Translate</source>
        <extracomment>Composer button that translates the draft into the customer&apos;s language</extracomment>
        <translation>แปล</translation>
    </message>
    <message id="composer.translate.chooseA11y">
        <source>Translate draft, choose a language</source>
        <extracomment>Spoken name of the Translate menu when the customer&apos;s language is unknown</extracomment>
        <translation>แปลร่าง เลือกภาษา</translation>
    </message>
    <message id="composer.translate.menuTitle">
        <source>Translate reply into</source>
        <extracomment>Title of the menu that picks which language the draft is translated into</extracomment>
        <translation>แปลคำตอบเป็น</translation>
    </message>
    <message id="composer.translate.undo">
        <source>Undo translation</source>
        <extracomment>Button that restores the draft text from before translation</extracomment>
        <translation>เลิกทำการแปล</translation>
    </message>
    <message id="composer.translate.undoHint">
        <source>Puts back the text you wrote before translating.</source>
        <extracomment>Hint of the Undo translation button</extracomment>
        <translation>นำข้อความที่คุณเขียนไว้ก่อนแปลกลับมา</translation>
    </message>
    <message id="dictation.error.unavailable">
        <source>Voice dictation isn’t available here.</source>
        <extracomment>Dictation unavailable for another reason</extracomment>
        <translation>ใช้การพูดเพื่อพิมพ์ที่นี่ไม่ได้</translation>
    </message>
    <message id="neutral.dictationTurnedOff">
        <source>Voice dictation is turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>Dictation disabled by the workspace</extracomment>
        <translation>การพูดเพื่อพิมพ์ถูกปิดสำหรับพื้นที่ทำงานนี้ โปรดติดต่อผู้ดูแลพื้นที่ทำงาน</translation>
    </message>
    <message id="dictation.error.rateLimitedSeconds">
        <source>Too many dictation requests. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>มีคำขอพูดเพื่อพิมพ์มากเกินไป ลองอีกครั้งใน %1 วินาที</translation>
    </message>
    <message id="dictation.error.rateLimited">
        <source>Too many dictation requests. Please wait a moment and try again.</source>
        <extracomment>Dictation rate limited</extracomment>
        <translation>มีคำขอพูดเพื่อพิมพ์มากเกินไป โปรดรอสักครู่แล้วลองอีกครั้ง</translation>
    </message>
    <message id="dictation.error.upstreamRetryable">
        <source>Transcription failed: %1 Please try again.</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>ถอดความไม่สำเร็จ: %1 โปรดลองอีกครั้ง</translation>
    </message>
    <message id="dictation.error.upstream">
        <source>Transcription failed: %1</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>ถอดความไม่สำเร็จ: %1</translation>
    </message>
    <message id="dictation.error.unsupportedAudio">
        <source>The server didn’t accept this recording format. Please report this to your technical team.</source>
        <extracomment>Server rejected the audio format</extracomment>
        <translation>เซิร์ฟเวอร์ไม่รับรูปแบบการบันทึกนี้ โปรดแจ้งทีมเทคนิคของคุณ</translation>
    </message>
    <message id="dictation.error.tooLong">
        <source>That recording is too long to transcribe. Keep it under two minutes.</source>
        <extracomment>Dictation recording too long</extracomment>
        <translation>การบันทึกนี้ยาวเกินกว่าจะถอดความได้ โปรดให้สั้นกว่าสองนาที</translation>
    </message>
    <message id="mac.dictation.permissionDenied">
        <source>No microphone is available. Connect one, or turn on an input in your desktop’s sound settings.</source>
        <extracomment>No microphone to record from: none is connected, or the desktop&apos;s sound settings turned the input off</extracomment>
        <translation>ไม่มีไมโครโฟนให้ใช้ เชื่อมต่อไมโครโฟน หรือเปิดอินพุตในการตั้งค่าเสียงของเดสก์ท็อป</translation>
    </message>
    <message id="dictation.error.tooShort">
        <source>That recording was too short. Click the microphone, speak, then click the square to stop.</source>
        <extracomment>Dictation recording too short</extracomment>
        <translation>การบันทึกสั้นเกินไป คลิกไมโครโฟน พูด แล้วคลิกสี่เหลี่ยมเพื่อหยุด</translation>
    </message>
    <message id="dictation.error.noSpeech">
        <source>No speech was recognized. Try again a little closer to the microphone.</source>
        <extracomment>Dictation returned an empty transcript</extracomment>
        <translation>ไม่พบเสียงพูด ลองอีกครั้งโดยพูดใกล้ไมโครโฟนขึ้นอีกนิด</translation>
    </message>
    <message id="dictation.error.recordingFailed">
        <source>Couldn’t start recording. Check that no other app is using the microphone, then try again.</source>
        <extracomment>Audio recorder failed to start</extracomment>
        <translation>เริ่มบันทึกไม่ได้ ตรวจสอบว่าไม่มีแอปอื่นใช้ไมโครโฟนอยู่ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="dictation.a11y.idle">
        <source>Dictate a reply</source>
        <extracomment>Spoken name of the dictation (microphone) button</extracomment>
        <translation>พูดเพื่อพิมพ์คำตอบ</translation>
    </message>
    <message id="dictation.a11y.recording">
        <source>Stop recording, %1 seconds so far</source>
        <extracomment>Spoken name of the dictation button while recording. %1 = seconds recorded</extracomment>
        <translation>หยุดบันทึก บันทึกแล้ว %1 วินาที</translation>
    </message>
    <message id="dictation.a11y.transcribing">
        <source>Transcribing</source>
        <extracomment>Spoken name of the dictation button while the recording is transcribed</extracomment>
        <translation>กำลังถอดความ</translation>
    </message>
    <message id="composer.translate.emptyDraft">
        <source>Write your reply first, then click Translate.</source>
        <extracomment>Clicked Translate with an empty draft</extracomment>
        <translation>เขียนคำตอบก่อน แล้วคลิกแปล</translation>
    </message>
    <message id="composer.translate.contextFailed">
        <source>Couldn’t check translation for this conversation. Please try again.</source>
        <extracomment>Could not load whether draft translation is available for this conversation</extracomment>
        <translation>ตรวจสอบการแปลสำหรับการสนทนานี้ไม่ได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="composer.translate.chooseLanguageFirst">
        <source>Choose a language to translate into first.</source>
        <extracomment>Clicked Translate before any target language is known or chosen</extracomment>
        <translation>เลือกภาษาที่จะแปลก่อน</translation>
    </message>
    <message id="composer.translate.draftChanged">
        <source>You edited the draft while it was being translated, so the translation wasn’t applied. Click Translate again.</source>
        <extracomment>Draft changed during translation</extracomment>
        <translation>คุณแก้ไขร่างระหว่างที่กำลังแปล จึงไม่ได้ใช้คำแปล คลิกแปลอีกครั้ง</translation>
    </message>
    <message id="composer.translate.rateLimited">
        <source>Too many translations in a short time. Wait a minute and try again.</source>
        <extracomment>Draft translation rate limited</extracomment>
        <translation>แปลบ่อยเกินไปในเวลาสั้นๆ รอสักนาทีแล้วลองอีกครั้ง</translation>
    </message>
    <message id="neutral.translationUnavailableNow">
        <source>Translation isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>Draft translation temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>ขณะนี้พื้นที่ทำงานของคุณใช้การแปลไม่ได้ โปรดติดต่อผู้ดูแลพื้นที่ทำงาน</translation>
    </message>
    <message id="composer.translate.failed">
        <source>Couldn’t translate right now. Please try again.</source>
        <extracomment>Draft translation failed</extracomment>
        <translation>แปลไม่ได้ในขณะนี้ โปรดลองอีกครั้ง</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="error.offline">
        <source>No internet connection. Check your connection and try again.</source>
        <extracomment>Network error: device is offline</extracomment>
        <translation>Không có kết nối Internet. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message id="error.timedOut">
        <source>The request timed out. Please try again.</source>
        <extracomment>Network error: request timed out</extracomment>
        <translation>Yêu cầu đã hết thời gian chờ. Vui lòng thử lại.</translation>
    </message>
    <message id="error.network">
        <source>Something went wrong with the network. Please try again.</source>
        <extracomment>Generic network error</extracomment>
        <translation>Đã xảy ra sự cố mạng. Vui lòng thử lại.</translation>
    </message>
    <message id="error.validationField">
        <source>Invalid %1: %2</source>
        <extracomment>400 on a specific field. First %1 = field name (from the server), second %2 = server message</extracomment>
        <translation>%1 không hợp lệ: %2</translation>
    </message>
    <message id="neutral.featureNotEnabled">
        <source>This feature isn&apos;t enabled for your workspace. Ask your workspace admin.</source>
        <extracomment>A feature is not enabled for the workspace. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>Tính năng này chưa được bật cho không gian làm việc của bạn. Hãy hỏi quản trị viên không gian làm việc.</translation>
    </message>
    <message id="neutral.featureUnavailableNow">
        <source>This feature isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>A feature is temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>Tính năng này hiện không khả dụng cho không gian làm việc của bạn. Hãy hỏi quản trị viên không gian làm việc.</translation>
    </message>
    <message id="neutral.aiUnavailable">
        <source>AI replies aren’t available for this workspace right now. Ask your workspace admin.</source>
        <extracomment>AI handling cannot be resumed. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>Phản hồi AI hiện không khả dụng cho không gian làm việc này. Hãy hỏi quản trị viên không gian làm việc.</translation>
    </message>
    <message id="error.generic">
        <source>Something went wrong. Please try again.</source>
        <extracomment>Generic error</extracomment>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message id="auth.storage.unreadable">
        <source>Your saved accounts can’t be read, so you can’t sign in. Unlock your keyring, then try again.</source>
        <extracomment>Sign-in screen, when the saved accounts cannot be read from the system keyring</extracomment>
        <translation>Không đọc được các tài khoản đã lưu nên bạn không thể đăng nhập. Hãy mở khóa chùm khóa rồi thử lại.</translation>
    </message>
    <message id="neutral.permissionDenied">
        <source>You don’t have permission to do that.</source>
        <extracomment>Generic 403 without a feature gate</extracomment>
        <translation>Bạn không có quyền thực hiện thao tác này.</translation>
    </message>
    <message id="error.wait.later">
        <source>Please try again later.</source>
        <extracomment>No retry time known</extracomment>
        <translation>Vui lòng thử lại sau.</translation>
    </message>
    <message id="error.wait.seconds">
        <source>Try again in %1 seconds.</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Hãy thử lại sau %1 giây.</translation>
    </message>
    <message id="error.wait.minutesSeconds">
        <source>Try again in %1 minutes %2 seconds.</source>
        <extracomment>First %1 = minutes, second %2 = seconds</extracomment>
        <translation>Hãy thử lại sau %1 phút %2 giây.</translation>
    </message>
    <message id="error.wait.minutes">
        <source>Try again in %1 minutes.</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>Hãy thử lại sau %1 phút.</translation>
    </message>
    <message id="error.decoding">
        <source>The app couldn’t read the server’s response and may need an update. Please report this to your technical team.</source>
        <extracomment>The server response could not be decoded</extracomment>
        <translation>Ứng dụng không đọc được phản hồi của máy chủ và có thể cần cập nhật. Vui lòng báo cho nhóm kỹ thuật của bạn.</translation>
    </message>
    <message id="error.accountLocked">
        <source>Too many failed sign-in attempts, so this account is temporarily locked. %1</source>
        <extracomment>Account locked. %1 = sentence saying how long to wait</extracomment>
        <translation>Đăng nhập thất bại quá nhiều lần nên tài khoản này tạm thời bị khóa. %1</translation>
    </message>
    <message id="error.ipRateLimited">
        <source>Too many attempts from this device. %1</source>
        <extracomment>Rate limited. %1 = sentence saying how long to wait</extracomment>
        <translation>Có quá nhiều lần thử từ thiết bị này. %1</translation>
    </message>
    <message id="error.sessionExpired">
        <source>Your session has expired. Please sign in again.</source>
        <extracomment>Session expired</extracomment>
        <translation>Phiên của bạn đã hết hạn. Vui lòng đăng nhập lại.</translation>
    </message>
    <message id="error.notFound">
        <source>This couldn’t be found — it may have been deleted.</source>
        <extracomment>404</extracomment>
        <translation>Không tìm thấy mục này — có thể nó đã bị xóa.</translation>
    </message>
    <message id="error.conflict">
        <source>Someone else just updated this conversation. Refresh and try again.</source>
        <extracomment>409 conflict</extracomment>
        <translation>Người khác vừa cập nhật cuộc trò chuyện này. Hãy làm mới rồi thử lại.</translation>
    </message>
    <message id="error.server">
        <source>The server is temporarily unavailable. Please try again shortly.</source>
        <extracomment>5xx</extracomment>
        <translation>Máy chủ tạm thời không khả dụng. Vui lòng thử lại sau ít phút.</translation>
    </message>
    <message id="error.unexpected">
        <source>Something went wrong (HTTP %1).</source>
        <extracomment>Unexpected HTTP status. %1 = status code</extracomment>
        <translation>Đã xảy ra lỗi (HTTP %1).</translation>
    </message>
    <message id="error.invalidCredentials">
        <source>Incorrect email or password.</source>
        <extracomment>Sign-in failed. Must not reveal whether the email exists.</extracomment>
        <translation>Email hoặc mật khẩu không đúng.</translation>
    </message>
    <message id="error.passwordLoginUnavailable.setPassword">
        <source>This account doesn’t have a password yet. Click “Forgot password?” to set one, then sign in here.</source>
        <extracomment>Password sign-in failed because the account (created with Google) has no password. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>Tài khoản này chưa có mật khẩu. Nhấp vào “Quên mật khẩu?” để đặt mật khẩu, rồi đăng nhập tại đây.</translation>
    </message>
    <message id="error.roleNotAllowed">
        <source>This account’s role can’t use the support app. Ask your workspace admin for access.</source>
        <extracomment>The account role is not allowed to use the app</extracomment>
        <translation>Vai trò của tài khoản này không được dùng ứng dụng hỗ trợ. Hãy xin quản trị viên không gian làm việc cấp quyền truy cập.</translation>
    </message>
    <message id="auth.workspaceAmbiguous">
        <source>This email belongs to more than one workspace. Enter the workspace ID on the sign-in screen and try again.</source>
        <extracomment>Fallback when the account belongs to several workspaces</extracomment>
        <translation>Email này thuộc nhiều không gian làm việc. Hãy nhập ID không gian làm việc trên màn hình đăng nhập rồi thử lại.</translation>
    </message>
    <message id="error.emailLoginDisabled.tryLater">
        <source>Email and password sign-in is turned off right now, so you can’t sign in to the app. Please try again later.</source>
        <extracomment>Email/password sign-in is temporarily disabled for everyone. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>Đăng nhập bằng email và mật khẩu hiện đang tắt nên bạn không thể đăng nhập vào ứng dụng. Vui lòng thử lại sau.</translation>
    </message>
    <message id="error.oauthDisabled">
        <source>This workspace has turned off Google sign-in. Use your email and password instead.</source>
        <extracomment>Google sign-in disabled by the workspace</extracomment>
        <translation>Không gian làm việc này đã tắt đăng nhập bằng Google. Hãy dùng email và mật khẩu của bạn.</translation>
    </message>
    <message id="error.aiConsentRequired">
        <source>Dictation and Translate are off. Turn them on in Settings › AI Features.</source>
        <extracomment>Shown if a dictation / translation request was blocked because the user hasn&apos;t agreed to the third-party AI notice</extracomment>
        <translation>Đọc chính tả và Dịch đang tắt. Hãy bật chúng trong Cài đặt › Tính năng AI.</translation>
    </message>
    <message id="status.open">
        <source>Open</source>
        <extracomment>Conversation status</extracomment>
        <translation>Đang mở</translation>
    </message>
    <message id="status.pending">
        <source>Pending</source>
        <extracomment>Conversation status</extracomment>
        <translation>Đang chờ</translation>
    </message>
    <message id="status.resolved">
        <source>Resolved</source>
        <extracomment>Conversation status</extracomment>
        <translation>Đã giải quyết</translation>
    </message>
    <message id="status.snoozed">
        <source>Snoozed</source>
        <extracomment>Conversation status</extracomment>
        <translation>Đã tạm hoãn</translation>
    </message>
    <message id="systemEvent.updated">
        <source>Conversation updated</source>
        <extracomment>Fallback text for a system event the app can&apos;t read</extracomment>
        <translation>Cuộc trò chuyện đã được cập nhật</translation>
    </message>
    <message id="systemEvent.agentJoinedAnonymous">
        <source>An agent joined the conversation</source>
        <extracomment>System event without agent name</extracomment>
        <translation>Một nhân viên hỗ trợ đã tham gia cuộc trò chuyện</translation>
    </message>
    <message id="systemEvent.agentJoined">
        <source>%1 joined the conversation</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>%1 đã tham gia cuộc trò chuyện</translation>
    </message>
    <message id="systemEvent.agentTransferredAnonymous">
        <source>Conversation transferred to another agent</source>
        <extracomment>System event without agent name</extracomment>
        <translation>Cuộc trò chuyện đã được chuyển cho nhân viên khác</translation>
    </message>
    <message id="systemEvent.agentTransferred">
        <source>Conversation transferred to %1</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>Cuộc trò chuyện đã được chuyển cho %1</translation>
    </message>
    <message id="time.yesterday">
        <source>Yesterday</source>
        <extracomment>Inbox timestamp for a message from yesterday</extracomment>
        <translation>Hôm qua</translation>
    </message>
    <message id="menu.app">
        <source>Kestrio</source>
        <translation>Kestrio</translation>
    </message>
    <message id="mac.menu.settings">
        <source>Settings…</source>
        <extracomment>Menu command, shortcut Ctrl+,</extracomment>
        <translation>Cài đặt…</translation>
    </message>
    <message id="mac.menu.quit">
        <source>Quit Kestrio</source>
        <extracomment>Menu command that ends the program, shortcut Ctrl+Q</extracomment>
        <translation>Thoát Kestrio</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="mac.menu.searchConversations">
        <source>Search Conversations</source>
        <extracomment>Menu command, shortcut Ctrl+F</extracomment>
        <translation>Tìm cuộc trò chuyện</translation>
    </message>
    <message id="menu.view">
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message id="mac.menu.refresh">
        <source>Refresh</source>
        <extracomment>Menu command, shortcut Ctrl+R</extracomment>
        <translation>Làm mới</translation>
    </message>
    <message id="mac.menu.conversation">
        <source>Conversation</source>
        <translation>Cuộc trò chuyện</translation>
    </message>
    <message id="mac.menu.reply">
        <source>Reply</source>
        <extracomment>Menu command, shortcut Shift+Ctrl+R</extracomment>
        <translation>Trả lời</translation>
    </message>
    <message id="mac.menu.sendReply">
        <source>Send Reply</source>
        <extracomment>Menu command, shortcut Ctrl+Return</extracomment>
        <translation>Gửi trả lời</translation>
    </message>
    <message id="mac.menu.nextConversation">
        <source>Next Conversation</source>
        <extracomment>Menu command, shortcut Alt+Down</extracomment>
        <translation>Cuộc trò chuyện tiếp theo</translation>
    </message>
    <message id="mac.menu.previousConversation">
        <source>Previous Conversation</source>
        <extracomment>Menu command, shortcut Alt+Up</extracomment>
        <translation>Cuộc trò chuyện trước</translation>
    </message>
    <message id="menu.help">
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message id="Contact Support">
        <source>Contact Support</source>
        <translation>Liên hệ bộ phận hỗ trợ</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message id="Terms of Service">
        <source>Terms of Service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message id="auth.workspaces.expired">
        <source>Your sign-in to %1 has expired. Sign in to it again to switch back.</source>
        <extracomment>Switching failed because that workspace&apos;s sign-in expired. %1 = workspace name</extracomment>
        <translation>Phiên đăng nhập vào %1 đã hết hạn. Hãy đăng nhập lại để chuyển về.</translation>
    </message>
    <message id="auth.workspaces.signedOutInactive">
        <source>Your sign-in to %1 has expired. Add it again in Settings to keep getting its notifications.</source>
        <extracomment>Background check found that other workspaces&apos; sign-in expired. %1 = workspace name(s), comma separated</extracomment>
        <translation>Phiên đăng nhập vào %1 đã hết hạn. Hãy thêm lại trong Cài đặt để tiếp tục nhận thông báo.</translation>
    </message>
    <message id="auth.workspaces.accountDeletedSwitched">
        <source>Your account in %1 was deleted. You’re now in %2.</source>
        <extracomment>After deleting the account in one workspace, the app moved to another. %1 = workspace where the account was deleted, %2 = workspace now shown</extracomment>
        <translation>Tài khoản của bạn trong %1 đã bị xóa. Bạn hiện đang ở %2.</translation>
    </message>
    <message id="auth.workspaces.expiredSwitched">
        <source>Your sign-in to %1 has expired, so you’ve been switched to %2.</source>
        <extracomment>The current workspace&apos;s sign-in expired; the app moved to another one. %1 = expired workspace, %2 = workspace now shown</extracomment>
        <translation>Phiên đăng nhập vào %1 đã hết hạn nên bạn đã được chuyển sang %2.</translation>
    </message>
    <message id="auth.workspaces.signOutOne.title">
        <source>Sign out of %1?</source>
        <extracomment>Confirm signing out of one workspace. %1 = workspace name</extracomment>
        <translation>Đăng xuất khỏi %1?</translation>
    </message>
    <message id="auth.workspaces.header">
        <source>Workspaces</source>
        <extracomment>Header of the signed-in workspaces in Settings</extracomment>
        <translation>Không gian làm việc</translation>
    </message>
    <message id="auth.server.workspaceOnServer">
        <source>%1 (%2)</source>
        <extracomment>A workspace and the domain (server) it is on. %1 = workspace name, %2 = domain name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="auth.server.caption">
        <source>Domain: %1</source>
        <extracomment>Caption under an account row or a sign-in form. %1 = domain name</extracomment>
        <translation>Tên miền: %1</translation>
    </message>
    <message id="auth.server.link.confirmNamed">
        <source>Connect domain “%1” (%2)?</source>
        <extracomment>Asked when a link offers a domain with a name. %1 = name from the link, %2 = domain</extracomment>
        <translation>Kết nối tên miền “%1” (%2)?</translation>
    </message>
    <message id="auth.server.link.confirm">
        <source>Connect domain %1?</source>
        <extracomment>Asked when a link offers a domain. %1 = domain</extracomment>
        <translation>Kết nối tên miền %1?</translation>
    </message>
    <message id="auth.server.link.connected">
        <source>Domain “%1” connected. To sign in to it, choose it from the Domain menu.</source>
        <extracomment>After a link&apos;s domain was connected. %1 = the domain&apos;s name and address</extracomment>
        <translation>Đã kết nối tên miền “%1”. Để đăng nhập, hãy chọn nó trong menu Tên miền.</translation>
    </message>
    <message id="auth.server.error.insecure">
        <source>Only secure (https) addresses are supported.</source>
        <extracomment>A typed server address used plain http</extracomment>
        <translation>Chỉ hỗ trợ địa chỉ bảo mật (https).</translation>
    </message>
    <message id="auth.server.error.invalid">
        <source>That isn’t a valid domain. Check it and try again.</source>
        <extracomment>A typed server address could not be used</extracomment>
        <translation>Tên miền không hợp lệ. Hãy kiểm tra rồi thử lại.</translation>
    </message>
    <message id="auth.server.remove.title">
        <source>Remove “%1”?</source>
        <extracomment>Title of the confirmation before removing a domain. %1 = domain name</extracomment>
        <translation>Xóa “%1”?</translation>
    </message>
    <message id="auth.server.inUse.title">
        <source>“%1” is still in use</source>
        <extracomment>Title shown instead of removing a domain that a signed-in workspace still uses. %1 = domain name</extracomment>
        <translation>“%1” vẫn đang được dùng</translation>
    </message>
    <message id="auth.workspaceField.needed">
        <source>This email belongs to more than one workspace. Enter the workspace ID your admin gave you, then click Sign In again.</source>
        <extracomment>Sign-in needs a workspace ID</extracomment>
        <translation>Email này thuộc nhiều không gian làm việc. Hãy nhập ID không gian làm việc mà quản trị viên cung cấp, rồi nhấp lại vào Đăng nhập.</translation>
    </message>
    <message id="auth.invalidCredentialsOrWorkspace">
        <source>Incorrect email, password, or workspace ID.</source>
        <extracomment>Sign-in failed with a workspace ID filled in. Must not reveal which part is wrong.</extracomment>
        <translation>Email, mật khẩu hoặc ID không gian làm việc không đúng.</translation>
    </message>
    <message id="Sign in with your workspace account">
        <source>Sign in with your workspace account</source>
        <extracomment>Subtitle of the sign-in screen</extracomment>
        <translation>Đăng nhập bằng tài khoản không gian làm việc của bạn</translation>
    </message>
    <message id="auth.storage.retry">
        <source>Try Again</source>
        <extracomment>Button under the message that the saved accounts cannot be read; reads them again</extracomment>
        <translation>Thử lại</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <extracomment>Placeholder of an e-mail field</extracomment>
        <translation>Email</translation>
    </message>
    <message id="Password">
        <source>Password</source>
        <extracomment>Placeholder of the password field</extracomment>
        <translation>Mật khẩu</translation>
    </message>
    <message id="auth.server.setPassword">
        <source>Set a Password</source>
        <extracomment>Button under the message of an account without a password</extracomment>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message id="Sign In">
        <source>Sign In</source>
        <extracomment>Button that signs in</extracomment>
        <translation>Đăng nhập</translation>
    </message>
    <message id="Forgot password?">
        <source>Forgot password?</source>
        <extracomment>Button that opens the password reset sheet</extracomment>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message id="auth.workspaceField.placeholder">
        <source>Workspace</source>
        <extracomment>Placeholder of the workspace ID field on the sign-in screen</extracomment>
        <translation>Không gian làm việc</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <extracomment>Cancel button
----------
Generic cancel button</extracomment>
        <translation>Hủy</translation>
    </message>
    <message id="auth.workspacePicker.title">
        <source>Choose a Workspace</source>
        <extracomment>Title of the workspace picker</extracomment>
        <translation>Chọn không gian làm việc</translation>
    </message>
    <message id="auth.workspacePicker.message">
        <source>This email belongs to more than one workspace. Choose the one you want to open.</source>
        <extracomment>Header of the workspace picker</extracomment>
        <translation>Email này thuộc nhiều không gian làm việc. Hãy chọn không gian bạn muốn mở.</translation>
    </message>
    <message id="auth.workspacePicker.lastUsed">
        <source>Last used</source>
        <extracomment>Tag on the workspace the agent last signed in to</extracomment>
        <translation>Dùng gần nhất</translation>
    </message>
    <message id="auth.server.label">
        <source>Domain</source>
        <extracomment>Label of the domain menu</extracomment>
        <translation>Tên miền</translation>
    </message>
    <message id="auth.server.connect.option">
        <source>Connect Domain…</source>
        <extracomment>Menu item that opens the connect-domain sheet</extracomment>
        <translation>Kết nối tên miền…</translation>
    </message>
    <message id="auth.server.connect.title">
        <source>Connect Domain</source>
        <extracomment>Title of the connect-domain sheet</extracomment>
        <translation>Kết nối tên miền</translation>
    </message>
    <message id="auth.server.connect.checking">
        <source>Checking domain…</source>
        <extracomment>Accessibility label of the spinner while a domain is checked</extracomment>
        <translation>Đang kiểm tra tên miền…</translation>
    </message>
    <message id="auth.server.connect.confirm">
        <source>Connect</source>
        <extracomment>Button that connects the domain</extracomment>
        <translation>Kết nối</translation>
    </message>
    <message id="auth.server.link.caution">
        <source>Only connect it if you trust where this link came from.</source>
        <extracomment>Caution under the question of an add-server link</extracomment>
        <translation>Chỉ kết nối nếu bạn tin tưởng nguồn gốc của liên kết này.</translation>
    </message>
    <message id="auth.server.connect.domainPlaceholder">
        <source>e.g. help.example.com</source>
        <extracomment>Placeholder of the domain field. Do not translate the example domain.</extracomment>
        <translation>vd: help.example.com</translation>
    </message>
    <message id="auth.server.connect.nameLabel">
        <source>Name</source>
        <extracomment>Label of the domain&apos;s name field</extracomment>
        <translation>Tên</translation>
    </message>
    <message id="auth.server.connect.namePlaceholder">
        <source>Optional</source>
        <extracomment>Placeholder of the domain&apos;s name field</extracomment>
        <translation>Không bắt buộc</translation>
    </message>
    <message id="auth.server.connect.footer">
        <source>Enter the domain your workspace admin gave you, or paste a link to it. The name is only shown on this device.</source>
        <extracomment>Footer under the domain fields</extracomment>
        <translation>Nhập tên miền mà quản trị viên không gian làm việc cung cấp, hoặc dán liên kết đến tên miền đó. Tên chỉ hiển thị trên thiết bị này.</translation>
    </message>
    <message id="Forgot Password">
        <source>Forgot Password</source>
        <extracomment>Title of the password reset sheet</extracomment>
        <translation>Quên mật khẩu</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Button that closes the password reset sheet
----------
Closes the image viewer</extracomment>
        <translation>Xong</translation>
    </message>
    <message id="Enter the email address you use to sign in. We’ll send you a link to set a new password.">
        <source>Enter the email address you use to sign in. We’ll send you a link to set a new password.</source>
        <extracomment>Header of the password reset form</extracomment>
        <translation>Nhập địa chỉ email bạn dùng để đăng nhập. Chúng tôi sẽ gửi cho bạn liên kết để đặt mật khẩu mới.</translation>
    </message>
    <message id="Send Reset Link">
        <source>Send Reset Link</source>
        <extracomment>Button that asks the server to mail a password reset link</extracomment>
        <translation>Gửi liên kết đặt lại</translation>
    </message>
    <message id="Check your email">
        <source>Check your email</source>
        <extracomment>Header after a password reset link was requested</extracomment>
        <translation>Kiểm tra email của bạn</translation>
    </message>
    <message id="Next steps">
        <source>Next steps</source>
        <extracomment>Title of the steps after a password reset link was requested</extracomment>
        <translation>Các bước tiếp theo</translation>
    </message>
    <message id="Choose a new password there.">
        <source>Choose a new password there.</source>
        <extracomment>Password reset, step 2</extracomment>
        <translation>Chọn mật khẩu mới tại đó.</translation>
    </message>
    <message id="Come back to this app and sign in with the new password.">
        <source>Come back to this app and sign in with the new password.</source>
        <extracomment>Password reset, step 3</extracomment>
        <translation>Quay lại ứng dụng này và đăng nhập bằng mật khẩu mới.</translation>
    </message>
    <message id="If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.">
        <source>If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.</source>
        <extracomment>Note after a password reset link was requested</extracomment>
        <translation>Nếu email của bạn được dùng ở nhiều không gian làm việc, thư sẽ có một liên kết riêng cho từng không gian. Hãy dùng liên kết của không gian bạn muốn đăng nhập.</translation>
    </message>
    <message id="Use a different email">
        <source>Use a different email</source>
        <extracomment>Button back to the password reset form</extracomment>
        <translation>Dùng email khác</translation>
    </message>
    <message id="If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.">
        <source>If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.</source>
        <extracomment>Note on the password reset sheet. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>Nếu tài khoản của bạn được tạo bằng Google thì nó chưa có mật khẩu. Cứ gửi liên kết — dùng nó để đặt mật khẩu, rồi đăng nhập tại đây.</translation>
    </message>
    <message id="login.legal.prefix">
        <source>By signing in, you agree to our </source>
        <extracomment>Legal notice, part 1 of 5. Keep the trailing space in languages that put spaces between words.</extracomment>
        <translation>Khi đăng nhập, bạn đồng ý với </translation>
    </message>
    <message id="login.legal.terms">
        <source>Terms of Service</source>
        <extracomment>Legal notice, part 2 of 5: link to the Terms of Service</extracomment>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message id="login.legal.and">
        <source> and </source>
        <extracomment>Legal notice, part 3 of 5. Keep both spaces in languages that use spaces.</extracomment>
        <translation> và </translation>
    </message>
    <message id="login.legal.privacy">
        <source>Privacy Policy</source>
        <extracomment>Legal notice, part 4 of 5: link to the Privacy Policy</extracomment>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message id="login.legal.suffix">
        <source>.</source>
        <extracomment>Legal notice, part 5 of 5: the end of the sentence</extracomment>
        <translation> của chúng tôi.</translation>
    </message>
    <message id="auth.server.defaultOption">
        <source>Kestrio (Default)</source>
        <extracomment>The built-in domain in the Domain menu. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>Kestrio (Mặc định)</translation>
    </message>
    <message id="passwordReset.confirmation">
        <source>If an account exists for %1, we’ve sent a password reset link to that address.</source>
        <extracomment>Shown after requesting a reset. MUST stay conditional so it never reveals whether the account exists. %1 = email entered</extracomment>
        <translation>Nếu có tài khoản cho %1, chúng tôi đã gửi liên kết đặt lại mật khẩu đến địa chỉ đó.</translation>
    </message>
    <message id="passwordReset.rateLimited">
        <source>Too many requests. Please wait a moment and try again.</source>
        <extracomment>Password reset rate limited, wait time unknown</extracomment>
        <translation>Quá nhiều yêu cầu. Vui lòng chờ một lát rồi thử lại.</translation>
    </message>
    <message id="passwordReset.rateLimitedMinute">
        <source>Too many requests. Please try again in about a minute.</source>
        <extracomment>Password reset rate limited for about a minute</extracomment>
        <translation>Quá nhiều yêu cầu. Vui lòng thử lại sau khoảng một phút.</translation>
    </message>
    <message id="passwordReset.rateLimitedMinutes">
        <source>Too many requests. Please try again in about %1 minutes.</source>
        <extracomment>Password reset rate limited. %1 = minutes (always 2 or more)</extracomment>
        <translation>Quá nhiều yêu cầu. Vui lòng thử lại sau khoảng %1 phút.</translation>
    </message>
    <message id="passwordReset.invalidToken">
        <source>This reset link is no longer valid. Request a new one.</source>
        <extracomment>Reset link invalid, expired or used</extracomment>
        <translation>Liên kết đặt lại này không còn hợp lệ. Hãy yêu cầu liên kết mới.</translation>
    </message>
    <message id="auth.server.error.default">
        <source>That’s the default domain. Choose “Kestrio (Default)” instead.</source>
        <extracomment>The typed address is the built-in domain. The quoted text must match auth.server.defaultOption (the built-in entry of the Domain menu) exactly.</extracomment>
        <translation>Đây là tên miền mặc định. Hãy chọn “Kestrio (Mặc định)”.</translation>
    </message>
    <message id="auth.server.error.unreachable">
        <source>Couldn’t connect to this domain. Check it and your internet connection, then try again.</source>
        <extracomment>The domain did not answer</extracomment>
        <translation>Không kết nối được với tên miền này. Hãy kiểm tra tên miền và kết nối Internet rồi thử lại.</translation>
    </message>
    <message id="auth.server.error.passwordLoginDisabled">
        <source>This domain doesn’t allow signing in to the app with an email and password.</source>
        <extracomment>The domain refuses password sign-in in the app</extracomment>
        <translation>Tên miền này không cho phép đăng nhập vào ứng dụng bằng email và mật khẩu.</translation>
    </message>
    <message id="auth.server.error.reservedName">
        <source>This name can’t include “Kestrio”. Choose a different name, or leave it empty to use the domain.</source>
        <extracomment>The domain&apos;s name reads as the product&apos;s own domain. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>Tên không được chứa “Kestrio”. Hãy chọn tên khác, hoặc để trống để dùng tên miền.</translation>
    </message>
    <message id="conversation.pin.limit">
        <source>You can pin up to %1 conversations. Unpin one to make room.</source>
        <extracomment>%1 = maximum number of pinned conversations</extracomment>
        <translation>Bạn có thể ghim tối đa %1 cuộc trò chuyện. Hãy bỏ ghim một cuộc để có chỗ.</translation>
    </message>
    <message id="conversation.pin.limitUnknown">
        <source>You&apos;ve pinned as many conversations as you can. Unpin one to make room.</source>
        <extracomment>Pin limit reached, limit unknown</extracomment>
        <translation>Bạn đã ghim số cuộc trò chuyện tối đa. Hãy bỏ ghim một cuộc để có chỗ.</translation>
    </message>
    <message id="inbox.filter.everyone">
        <source>Everyone</source>
        <extracomment>Assignment filter: conversations assigned to anyone</extracomment>
        <translation>Mọi người</translation>
    </message>
    <message id="inbox.filter.assignedToMe">
        <source>Assigned to me</source>
        <extracomment>Assignment filter</extracomment>
        <translation>Giao cho tôi</translation>
    </message>
    <message id="inbox.filter.unassigned">
        <source>Unassigned</source>
        <extracomment>Assignment filter: conversations with no assignee</extracomment>
        <translation>Chưa giao</translation>
    </message>
    <message id="inbox.filter.all">
        <source>All</source>
        <extracomment>Status filter chip: all statuses</extracomment>
        <translation>Tất cả</translation>
    </message>
    <message id="conversation.history.loading">
        <source>Loading earlier messages</source>
        <extracomment>Shown while older messages load</extracomment>
        <translation>Đang tải tin nhắn cũ hơn</translation>
    </message>
    <message id="conversation.history.beginning">
        <source>Beginning of conversation</source>
        <extracomment>Marker at the top of a conversation when there are no older messages</extracomment>
        <translation>Bắt đầu cuộc trò chuyện</translation>
    </message>
    <message id="conversation.history.failed">
        <source>Couldn&apos;t load earlier messages.</source>
        <extracomment>Older messages failed to load</extracomment>
        <translation>Không tải được tin nhắn cũ hơn.</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <extracomment>Generic retry button</extracomment>
        <translation>Thử lại</translation>
    </message>
    <message id="conversation.typingIndicator">
        <source>Visitor is typing</source>
        <extracomment>What a screen reader says for the dots shown while the visitor types</extracomment>
        <translation>Khách đang nhập</translation>
    </message>
    <message id="notice.dismiss">
        <source>Dismiss</source>
        <extracomment>Screen-reader name of the button that closes a notice</extracomment>
        <translation>Bỏ qua</translation>
    </message>
    <message id="conversation.focus.tooOld">
        <source>That message is older than the 50 most recent ones shown here.</source>
        <extracomment>Jumping to a flagged message that is not among the loaded recent messages</extracomment>
        <translation>Tin nhắn đó cũ hơn 50 tin nhắn gần nhất hiển thị ở đây.</translation>
    </message>
    <message id="message.dateDivider.today">
        <source>Today</source>
        <extracomment>Date divider in the conversation for messages sent today</extracomment>
        <translation>Hôm nay</translation>
    </message>
    <message id="Copy message">
        <source>Copy message</source>
        <extracomment>Context-menu item that copies a message&apos;s text</extracomment>
        <translation>Sao chép tin nhắn</translation>
    </message>
    <message id="moderation.report.menu">
        <source>Report</source>
        <extracomment>Long-press menu on a visitor message: submenu to report it (reasons follow)</extracomment>
        <translation>Báo cáo</translation>
    </message>
    <message id="Delete message">
        <source>Delete message</source>
        <extracomment>Context-menu item that deletes a message for everyone</extracomment>
        <translation>Xóa tin nhắn</translation>
    </message>
    <message id="composer.internalNote.toggle">
        <source>Internal note</source>
        <extracomment>Composer chip that switches between a public reply and an internal note</extracomment>
        <translation>Ghi chú nội bộ</translation>
    </message>
    <message id="composer.placeholder.internalNote">
        <source>Write an internal note…</source>
        <extracomment>Composer placeholder in internal note mode</extracomment>
        <translation>Viết ghi chú nội bộ…</translation>
    </message>
    <message id="composer.placeholder.reply">
        <source>Write a reply…</source>
        <extracomment>Composer placeholder</extracomment>
        <translation>Viết trả lời…</translation>
    </message>
    <message id="composer.internalNote.banner">
        <source>Internal note — the customer won’t see this</source>
        <extracomment>Shown inside the composer while internal note mode is on</extracomment>
        <translation>Ghi chú nội bộ — khách hàng sẽ không thấy</translation>
    </message>
    <message id="composer.send">
        <source>Send</source>
        <extracomment>Spoken name of the composer&apos;s send button</extracomment>
        <translation>Gửi</translation>
    </message>
    <message id="Inbox">
        <source>Inbox</source>
        <translation>Hộp thư đến</translation>
    </message>
    <message id="Assigned to">
        <source>Assigned to</source>
        <translation>Giao cho</translation>
    </message>
    <message id="Clear filters">
        <source>Clear filters</source>
        <translation>Xóa bộ lọc</translation>
    </message>
    <message id="Search name, email, or message">
        <source>Search name, email, or message</source>
        <translation>Tìm tên, email hoặc tin nhắn</translation>
    </message>
    <message id="conversation.pin.pin">
        <source>Pin</source>
        <extracomment>Pin a conversation to the top of the inbox</extracomment>
        <translation>Ghim</translation>
    </message>
    <message id="conversation.pin.unpin">
        <source>Unpin</source>
        <extracomment>Unpin a conversation</extracomment>
        <translation>Bỏ ghim</translation>
    </message>
    <message id="Resolve">
        <source>Resolve</source>
        <translation>Giải quyết</translation>
    </message>
    <message id="Something went wrong">
        <source>Something went wrong</source>
        <translation>Đã xảy ra lỗi</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>Chưa đọc</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message id="inbox.noMessageContent">
        <source>(No message content)</source>
        <extracomment>Inbox row preview when the last message has no text</extracomment>
        <translation>(Không có nội dung)</translation>
    </message>
    <message id="AI">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="conversation.pin.a11y">
        <source>Pinned</source>
        <extracomment>Screen reader: this conversation is pinned</extracomment>
        <translation>Đã ghim</translation>
    </message>
    <message id="conversation.rating.a11y">
        <source>Rated %1 out of 5</source>
        <extracomment>Screen reader: the visitor&apos;s rating. %1 = the score</extracomment>
        <translation>Được đánh giá %1 trên 5</translation>
    </message>
    <message id="conversation.pin.section">
        <source>Pinned</source>
        <extracomment>Inbox section header for pinned conversations</extracomment>
        <translation>Đã ghim</translation>
    </message>
    <message id="conversation.pin.otherSection">
        <source>Conversations</source>
        <extracomment>Inbox section header for the non-pinned conversations</extracomment>
        <translation>Cuộc trò chuyện</translation>
    </message>
    <message id="inbox.empty">
        <source>No conversations yet</source>
        <extracomment>Inbox empty state</extracomment>
        <translation>Chưa có cuộc trò chuyện nào</translation>
    </message>
    <message id="inbox.emptyFiltered">
        <source>No conversations match these filters</source>
        <extracomment>Inbox empty state with filters applied</extracomment>
        <translation>Không có cuộc trò chuyện nào khớp với các bộ lọc này</translation>
    </message>
    <message id="Reload">
        <source>Reload</source>
        <extracomment>Button that loads a conversation again after it failed to load</extracomment>
        <translation>Tải lại</translation>
    </message>
    <message id="inbox.split.placeholder">
        <source>Select a conversation</source>
        <extracomment>Shown in the right column of the inbox when no conversation is selected</extracomment>
        <translation>Chọn một cuộc trò chuyện</translation>
    </message>
    <message id="inbox.more.a11y">
        <source>More</source>
        <extracomment>Screen reader: the inbox&apos;s menu of further actions</extracomment>
        <translation>Thêm</translation>
    </message>
    <message id="bulkResolve.menuTitle">
        <source>Resolve All Conversations…</source>
        <extracomment>Inbox menu item that resolves every unresolved conversation in the workspace</extracomment>
        <translation>Giải quyết tất cả cuộc trò chuyện…</translation>
    </message>
    <message id="bulkResolve.confirmTitle">
        <source>Mark all conversations as resolved?</source>
        <extracomment>Confirmation title for bulk resolve</extracomment>
        <translation>Đánh dấu tất cả cuộc trò chuyện là đã giải quyết?</translation>
    </message>
    <message id="bulkResolve.confirmMessage">
        <source>This resolves every unresolved conversation in the whole workspace — not just the ones your filters are showing right now. Those visitors&apos; ongoing chats will end too, and this can&apos;t be undone in one click.</source>
        <extracomment>Bulk resolve warning. Must make clear that the scope is the whole workspace, not the current filter.</extracomment>
        <translation>Thao tác này giải quyết mọi cuộc trò chuyện chưa giải quyết trong toàn bộ không gian làm việc — không chỉ những cuộc mà bộ lọc đang hiển thị. Các cuộc trò chuyện đang diễn ra với những khách đó cũng sẽ kết thúc, và không thể hoàn tác chỉ bằng một cú nhấp.</translation>
    </message>
    <message id="bulkResolve.confirmButton">
        <source>Resolve All</source>
        <extracomment>Destructive confirm button for bulk resolve</extracomment>
        <translation>Giải quyết tất cả</translation>
    </message>
    <message id="common.done">
        <source>Done</source>
        <extracomment>Generic done button</extracomment>
        <translation>Xong</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentView">
        <source>%1 asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: an agent sent the visitor a rating card. %1 = agent name. Agent&apos;s point of view (not &apos;you&apos;).</extracomment>
        <translation>%1 đã đề nghị khách đánh giá cuộc trò chuyện này</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentViewNoName">
        <source>Asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: the visitor was sent a rating card (sent automatically, or agent name unknown)</extracomment>
        <translation>Đã đề nghị khách đánh giá cuộc trò chuyện này</translation>
    </message>
    <message id="systemEvent.visitorEnded">
        <source>The visitor ended the conversation</source>
        <extracomment>System event (platform template visitor_ended)</extracomment>
        <translation>Khách đã kết thúc cuộc trò chuyện</translation>
    </message>
    <message id="systemEvent.conversationRated">
        <source>The visitor ended the conversation and rated it</source>
        <extracomment>System event (platform template conversation_rated) without the stars; the stars follow after a space</extracomment>
        <translation>Khách đã kết thúc và đánh giá cuộc trò chuyện</translation>
    </message>
    <message id="systemEvent.visitorRated">
        <source>The visitor rated the conversation</source>
        <extracomment>System event: rating received but the score could not be read</extracomment>
        <translation>Khách đã đánh giá cuộc trò chuyện</translation>
    </message>
    <message id="systemEvent.ratingCardDismissed">
        <source>Visitor chose to keep chatting (not rated)</source>
        <extracomment>System event (platform template rating_card_dismissed)</extracomment>
        <translation>Khách chọn tiếp tục trò chuyện (không đánh giá)</translation>
    </message>
    <message id="saved.status.todo">
        <source>To do</source>
        <extracomment>Status of a flagged message (follow-up to-do), not a conversation status</extracomment>
        <translation>Cần làm</translation>
    </message>
    <message id="saved.status.done">
        <source>Done</source>
        <extracomment>Status of a flagged message: follow-up completed</extracomment>
        <translation>Đã xong</translation>
    </message>
    <message id="message.translate.rateLimited">
        <source>Too many translations at once. Try again in a minute.</source>
        <extracomment>Translation rate limited, no wait time known</extracomment>
        <translation>Quá nhiều bản dịch cùng lúc. Hãy thử lại sau một phút.</translation>
    </message>
    <message id="message.translate.rateLimitedSeconds">
        <source>Too many translations at once. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>Quá nhiều bản dịch cùng lúc. Hãy thử lại sau %1 giây.</translation>
    </message>
    <message id="message.audio.a11yDuration">
        <source>Voice message, %1</source>
        <extracomment>VoiceOver label of a voice message. %1 = duration, e.g. 0:42</extracomment>
        <translation>Tin nhắn thoại, %1</translation>
    </message>
    <message id="message.audio.a11yName">
        <source>Voice message %1</source>
        <extracomment>VoiceOver label of a voice message without known duration. %1 = file name</extracomment>
        <translation>Tin nhắn thoại %1</translation>
    </message>
    <message id="message.translate.unavailable">
        <source>Translation isn&apos;t available right now. Try again later.</source>
        <extracomment>Translation service unavailable</extracomment>
        <translation>Hiện không thể dịch. Hãy thử lại sau.</translation>
    </message>
    <message id="message.translate.notFound">
        <source>This message no longer exists.</source>
        <extracomment>Message to translate was deleted</extracomment>
        <translation>Tin nhắn này không còn tồn tại.</translation>
    </message>
    <message id="message.translate.unsupportedLocale">
        <source>Translation into this language isn&apos;t supported.</source>
        <extracomment>Target language not supported</extracomment>
        <translation>Không hỗ trợ dịch sang ngôn ngữ này.</translation>
    </message>
    <message id="message.translate.tooLong">
        <source>This message is too long to translate.</source>
        <extracomment>Message too long to translate</extracomment>
        <translation>Tin nhắn này quá dài để dịch.</translation>
    </message>
    <message id="message.translate.failed">
        <source>Couldn&apos;t translate this message. Try again.</source>
        <extracomment>Translation failed</extracomment>
        <translation>Không dịch được tin nhắn này. Hãy thử lại.</translation>
    </message>
    <message id="message.receipt.read">
        <source>Read</source>
        <extracomment>Read receipt under an outgoing message: the visitor has read it</extracomment>
        <translation>Đã xem</translation>
    </message>
    <message id="message.receipt.delivered">
        <source>Delivered</source>
        <extracomment>Read receipt under an outgoing message: delivered to the visitor</extracomment>
        <translation>Đã gửi đến</translation>
    </message>
    <message id="message.meta.visitor">
        <source>Visitor</source>
        <extracomment>Prefix before the time under a visitor&apos;s message, e.g. &apos;Visitor · 3h&apos;</extracomment>
        <translation>Khách</translation>
    </message>
    <message id="message.meta.internalNote">
        <source>Internal note</source>
        <extracomment>Prefix before the time under an internal note, e.g. &apos;Internal note · 3h&apos;</extracomment>
        <translation>Ghi chú nội bộ</translation>
    </message>
    <message id="message.origin.system">
        <source>System</source>
        <extracomment>Badge on a message sent by the system</extracomment>
        <translation>Hệ thống</translation>
    </message>
    <message id="moderation.report.harassment">
        <source>Harassment or Abuse</source>
        <extracomment>Report reason: harassment or abusive language</extracomment>
        <translation>Quấy rối hoặc lăng mạ</translation>
    </message>
    <message id="moderation.report.spam">
        <source>Spam</source>
        <extracomment>Report reason: spam</extracomment>
        <translation>Thư rác</translation>
    </message>
    <message id="moderation.report.inappropriate">
        <source>Inappropriate Content</source>
        <extracomment>Report reason: inappropriate or offensive content</extracomment>
        <translation>Nội dung không phù hợp</translation>
    </message>
    <message id="moderation.report.other">
        <source>Other</source>
        <extracomment>Report reason: anything else</extracomment>
        <translation>Khác</translation>
    </message>
    <message id="composer.reply.attachmentOnly">
        <source>Attachment</source>
        <extracomment>Quote preview when the quoted message has no text (attachment only)</extracomment>
        <translation>Tệp đính kèm</translation>
    </message>
    <message id="conversation.anonymousVisitor">
        <source>Anonymous Visitor</source>
        <extracomment>Fallback name for a visitor without name or email</extracomment>
        <translation>Khách ẩn danh</translation>
    </message>
    <message id="bulkResolve.doneNone">
        <source>No conversations needed resolving.</source>
        <extracomment>Bulk resolve result: nothing to resolve</extracomment>
        <translation>Không có cuộc trò chuyện nào cần giải quyết.</translation>
    </message>
    <message id="bulkResolve.done">
        <source>Marked %1 conversations as resolved.</source>
        <extracomment>Bulk resolve result. %1 = number of conversations resolved</extracomment>
        <translation>Đã đánh dấu %1 cuộc trò chuyện là đã giải quyết.</translation>
    </message>
    <message id="alert.unavailable.title">
        <source>Can&apos;t do that yet</source>
        <extracomment>Alert title when the workspace does not allow this action; retrying won&apos;t help</extracomment>
        <translation>Chưa thể thực hiện</translation>
    </message>
    <message id="common.gotIt">
        <source>Got it</source>
        <extracomment>Acknowledge button on an informational alert</extracomment>
        <translation>Đã hiểu</translation>
    </message>
    <message id="alert.failure.title">
        <source>Something went wrong</source>
        <extracomment>Alert title when an action failed and may be retried</extracomment>
        <translation>Đã xảy ra lỗi</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <extracomment>Generic OK button</extracomment>
        <translation>OK</translation>
    </message>
    <message id="conversation.notice.statusChanged">
        <source>Marked as %1.</source>
        <extracomment>Toast after changing status. %1 = status name (Open, Pending, Resolved, Snoozed)</extracomment>
        <translation>Đã đánh dấu là %1.</translation>
    </message>
    <message id="conversation.notice.aiOff">
        <source>AI auto-handling is now off for this conversation.</source>
        <extracomment>Toast after the agent&apos;s reply took the conversation over from the AI</extracomment>
        <translation>Đã tắt xử lý tự động bằng AI cho cuộc trò chuyện này.</translation>
    </message>
    <message id="conversation.notice.assigned">
        <source>Assigned to %1.</source>
        <extracomment>Toast after assigning. %1 = teammate name</extracomment>
        <translation>Đã giao cho %1.</translation>
    </message>
    <message id="conversation.notice.unassigned">
        <source>Unassigned.</source>
        <extracomment>Toast after removing the assignee</extracomment>
        <translation>Đã bỏ giao.</translation>
    </message>
    <message id="conversation.notice.aiResumed">
        <source>AI is handling this conversation again. New messages get an AI reply first.</source>
        <extracomment>Toast after resuming AI handling</extracomment>
        <translation>AI đang xử lý lại cuộc trò chuyện này. Tin nhắn mới sẽ nhận trả lời từ AI trước.</translation>
    </message>
    <message id="composer.reply.quoteRejectedNotFound">
        <source>The message you quoted was deleted or isn’t part of this conversation. The quote was removed — click Send again.</source>
        <extracomment>Server rejected the reply because the quoted message no longer exists</extracomment>
        <translation>Tin nhắn bạn trích dẫn đã bị xóa hoặc không thuộc cuộc trò chuyện này. Đã bỏ trích dẫn — hãy nhấp lại vào Gửi.</translation>
    </message>
    <message id="composer.reply.quoteRejectedInternal">
        <source>Internal notes can only be quoted in another internal note. The quote was removed — click Send again.</source>
        <extracomment>Server rejected a public reply quoting an internal note</extracomment>
        <translation>Ghi chú nội bộ chỉ có thể được trích dẫn trong một ghi chú nội bộ khác. Đã bỏ trích dẫn — hãy nhấp lại vào Gửi.</translation>
    </message>
    <message id="rating.card.sent">
        <source>Rating card sent.</source>
        <extracomment>Toast after sending a rating card</extracomment>
        <translation>Đã gửi thẻ đánh giá.</translation>
    </message>
    <message id="rating.card.platformDisabled">
        <source>Ratings are turned off for this platform.</source>
        <extracomment>Rating cards are disabled platform-wide</extracomment>
        <translation>Tính năng đánh giá đang tắt trên nền tảng này.</translation>
    </message>
    <message id="neutral.ratingsTurnedOff">
        <source>Customer ratings are turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>CSAT ratings disabled by the workspace</extracomment>
        <translation>Đánh giá của khách hàng đang tắt cho không gian làm việc này. Hãy hỏi quản trị viên không gian làm việc.</translation>
    </message>
    <message id="neutral.agentRatingCardsNotAllowed">
        <source>This workspace doesn’t allow agents to send rating cards. Ask your workspace admin.</source>
        <extracomment>Agents may not send rating cards in this workspace</extracomment>
        <translation>Không gian làm việc này không cho phép nhân viên gửi thẻ đánh giá. Hãy hỏi quản trị viên không gian làm việc.</translation>
    </message>
    <message id="rating.card.alreadyRequested">
        <source>A rating card has already been sent for this conversation. Wait for the visitor to respond.</source>
        <extracomment>Cannot send rating card: one is pending</extracomment>
        <translation>Đã gửi thẻ đánh giá cho cuộc trò chuyện này. Hãy chờ khách phản hồi.</translation>
    </message>
    <message id="rating.card.alreadyRated">
        <source>The visitor has already rated this conversation.</source>
        <extracomment>Cannot send rating card: already rated</extracomment>
        <translation>Khách đã đánh giá cuộc trò chuyện này.</translation>
    </message>
    <message id="rating.card.alreadyEnded">
        <source>The visitor already ended this conversation, so a rating card can’t be sent.</source>
        <extracomment>Cannot send rating card: visitor ended the chat</extracomment>
        <translation>Khách đã kết thúc cuộc trò chuyện này nên không thể gửi thẻ đánh giá.</translation>
    </message>
    <message id="rating.card.conversationResolved">
        <source>This conversation is resolved, so the visitor can’t see a rating card anymore.</source>
        <extracomment>Cannot send rating card: conversation resolved</extracomment>
        <translation>Cuộc trò chuyện này đã được giải quyết nên khách không thể xem thẻ đánh giá nữa.</translation>
    </message>
    <message id="conversation.gapFill.gap">
        <source>This conversation got busy while the app was in the background — some messages in between aren&apos;t shown here.</source>
        <extracomment>Notice after returning from background when too many messages arrived to backfill</extracomment>
        <translation>Cuộc trò chuyện này có nhiều tin nhắn trong lúc ứng dụng chạy nền — một số tin nhắn ở giữa không hiển thị ở đây.</translation>
    </message>
    <message id="saved.notice.flagged">
        <source>Flagged for follow-up. It&apos;s now in Flagged messages.</source>
        <extracomment>Toast after flagging a message for follow-up</extracomment>
        <translation>Đã gắn cờ để theo dõi. Tin nhắn hiện có trong mục Tin nhắn đã gắn cờ.</translation>
    </message>
    <message id="saved.notice.unflagged">
        <source>Flag removed.</source>
        <extracomment>Toast after removing a flag</extracomment>
        <translation>Đã bỏ cờ.</translation>
    </message>
    <message id="saved.notice.unflaggedByToggle">
        <source>Someone had already flagged this message, so your click removed that flag. Click Flag again to put it back.</source>
        <extracomment>The server toggled off an existing flag set by someone else</extracomment>
        <translation>Người khác đã gắn cờ tin nhắn này nên cú nhấp của bạn đã bỏ cờ đó. Nhấp lại vào Gắn cờ để gắn lại.</translation>
    </message>
    <message id="conversation.loadFailed">
        <source>Couldn’t load this conversation</source>
        <extracomment>Conversation failed to load</extracomment>
        <translation>Không tải được cuộc trò chuyện này</translation>
    </message>
    <message id="message.file.openA11ySized">
        <source>File %1, %2. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. First %1 = file name, second %2 = size</extracomment>
        <translation>Tệp %1, %2. Nhấp để mở.</translation>
    </message>
    <message id="message.file.openA11y">
        <source>File %1. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. %1 = file name</extracomment>
        <translation>Tệp %1. Nhấp để mở.</translation>
    </message>
    <message id="message.video.playA11yDuration">
        <source>Video %1, %2. Click to play.</source>
        <extracomment>Screen-reader label of a video. First %1 = file name, second %2 = duration</extracomment>
        <translation>Video %1, %2. Nhấp để phát.</translation>
    </message>
    <message id="message.video.playA11y">
        <source>Video %1. Click to play.</source>
        <extracomment>Screen-reader label of a video. %1 = file name</extracomment>
        <translation>Video %1. Nhấp để phát.</translation>
    </message>
    <message id="composer.sender.customer">
        <source>Customer</source>
        <extracomment>Sender name of a quoted customer message</extracomment>
        <translation>Khách hàng</translation>
    </message>
    <message id="composer.sender.agent">
        <source>Agent</source>
        <extracomment>Sender name of a quoted agent message</extracomment>
        <translation>Nhân viên</translation>
    </message>
    <message id="composer.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender name of a quoted AI message</extracomment>
        <translation>Trợ lý AI</translation>
    </message>
    <message id="composer.sender.system">
        <source>System</source>
        <extracomment>Sender name of a quoted system message</extracomment>
        <translation>Hệ thống</translation>
    </message>
    <message id="composer.reply.quotingA11y">
        <source>Quoting %1: %2</source>
        <extracomment>Screen reader label of the quote preview. %1 = sender, %2 = quoted text</extracomment>
        <translation>Trích dẫn %1: %2</translation>
    </message>
    <message id="Open the email and click the reset link. It opens in your browser.">
        <source>Open the email and click the reset link. It opens in your browser.</source>
        <extracomment>Password reset, step 1</extracomment>
        <translation>Mở email và nhấp vào liên kết đặt lại. Liên kết sẽ mở trong trình duyệt.</translation>
    </message>
    <message id="composer.attach.tooMany" numerus="yes">
        <source>You can attach up to %n files per message.</source>
        <extracomment>%n = maximum number of attachments per message</extracomment>
        <translation>
            <numerusform>Bạn có thể đính kèm tối đa %n tệp cho mỗi tin nhắn.</numerusform>
        </translation>
    </message>
    <message id="composer.attach.partiallyAdded">
        <source>Only the first %1 of %2 files were added — a message can carry at most %3 files.</source>
        <extracomment>%1 = files added, %2 = files selected, %3 = per-message maximum</extracomment>
        <translation>Chỉ %1 tệp đầu tiên trong %2 tệp được thêm — mỗi tin nhắn chỉ mang được tối đa %3 tệp.</translation>
    </message>
    <message id="composer.attach.supportedKinds">
        <source>You can send images, videos, audio, PDF, Word, Excel, text, CSV and ZIP files.</source>
        <extracomment>List of file kinds that can be sent</extracomment>
        <translation>Bạn có thể gửi hình ảnh, video, âm thanh, PDF, Word, Excel, văn bản, CSV và tệp ZIP.</translation>
    </message>
    <message id="composer.attach.unsupported">
        <source>“%1” can’t be sent — this file type isn’t supported. %2</source>
        <extracomment>%1 = file name, %2 = the sentence listing supported file kinds</extracomment>
        <translation>Không thể gửi “%1” — loại tệp này không được hỗ trợ. %2</translation>
    </message>
    <message id="composer.attach.empty">
        <source>“%1” is empty (0 bytes) and can’t be sent.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>“%1” trống (0 byte) nên không thể gửi.</translation>
    </message>
    <message id="composer.attach.tooLarge">
        <source>“%1” is %2. The maximum for this kind of file is %3.</source>
        <extracomment>File too large. %1 = file name, %2 = its size (e.g. 30 MB), %3 = size limit</extracomment>
        <translation>“%1” có dung lượng %2. Tối đa cho loại tệp này là %3.</translation>
    </message>
    <message id="composer.attach.moreSkipped" numerus="yes">
        <source>%n more files were also skipped.</source>
        <extracomment>Appended after a file problem when more files were skipped. %n = number of other skipped files</extracomment>
        <translation>
            <numerusform>Đã bỏ qua thêm %n tệp khác.</numerusform>
        </translation>
    </message>
    <message id="composer.attach.unreadable">
        <source>Couldn’t read “%1”. Try choosing it again.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>Không đọc được “%1”. Hãy chọn lại tệp.</translation>
    </message>
    <message id="composer.quickReplies.noneFound">
        <source>No quick replies found.</source>
        <extracomment>Quick replies search returned nothing (empty query)</extracomment>
        <translation>Không tìm thấy trả lời nhanh.</translation>
    </message>
    <message id="composer.quickReplies.noMatch">
        <source>No quick replies match “%1”.</source>
        <extracomment>Quick replies search returned nothing. %1 = search text</extracomment>
        <translation>Không có trả lời nhanh nào khớp với “%1”.</translation>
    </message>
    <message id="composer.quickReplies.insertA11y">
        <source>Insert quick reply %1</source>
        <extracomment>Screen reader label of a quick reply row. %1 = quick reply title or shortcut</extracomment>
        <translation>Chèn trả lời nhanh %1</translation>
    </message>
    <message id="language.zhHans">
        <source>Chinese (Simplified)</source>
        <extracomment>Language name for Simplified Chinese</extracomment>
        <translation>Tiếng Trung (Giản thể)</translation>
    </message>
    <message id="language.zhHant">
        <source>Chinese (Traditional)</source>
        <extracomment>Language name for Traditional Chinese</extracomment>
        <translation>Tiếng Trung (Phồn thể)</translation>
    </message>
    <message id="composer.translate.sameLanguage">
        <source>Your draft is already in %1.</source>
        <extracomment>%1 = language name, e.g. Spanish</extracomment>
        <translation>Bản nháp của bạn đã là %1.</translation>
    </message>
    <message id="composer.translate.tooLong">
        <source>This draft is too long to translate (the limit is %1 characters).</source>
        <extracomment>%1 = character limit, already formatted (e.g. 5,000)</extracomment>
        <translation>Bản nháp quá dài để dịch (giới hạn là %1 ký tự).</translation>
    </message>
    <message id="composer.translate.translatedTo">
        <source>Translated to %1</source>
        <extracomment>Shown after the draft was translated. %1 = language name</extracomment>
        <translation>Đã dịch sang %1</translation>
    </message>
    <message id="composer.translate.languageA11y">
        <source>Translation language: %1</source>
        <extracomment>Screen reader label of the target language menu next to Translate. %1 = language name</extracomment>
        <translation>Ngôn ngữ dịch: %1</translation>
    </message>
    <message id="composer.translate.customerLanguage">
        <source>%1 · customer’s language</source>
        <extracomment>Language menu item for the language the customer is using. %1 = language name</extracomment>
        <translation>%1 · ngôn ngữ của khách</translation>
    </message>
    <message id="composer.translate.a11y">
        <source>Translate draft</source>
        <extracomment>Screen reader label of the Translate button when the target language is unknown</extracomment>
        <translation>Dịch bản nháp</translation>
    </message>
    <message id="composer.translate.a11yTo">
        <source>Translate draft to %1</source>
        <extracomment>Screen reader label of the Translate button. %1 = language name</extracomment>
        <translation>Dịch bản nháp sang %1</translation>
    </message>
    <message id="composer.reply.replyingTo">
        <source>Replying to %1</source>
        <extracomment>Composer banner while quoting. %1 = sender of the quoted message (e.g. Customer)</extracomment>
        <translation>Đang trả lời %1</translation>
    </message>
    <message id="saved.flaggedBadge">
        <source>Flagged</source>
        <extracomment>Small label under a flagged message without a note</extracomment>
        <translation>Đã gắn cờ</translation>
    </message>
    <message id="composer.reply.menuItem">
        <source>Reply</source>
        <extracomment>Message context menu item: reply quoting this message</extracomment>
        <translation>Trả lời</translation>
    </message>
    <message id="Remove flag">
        <source>Remove flag</source>
        <extracomment>Message context menu item that removes the message&apos;s follow-up flag</extracomment>
        <translation>Bỏ gắn cờ</translation>
    </message>
    <message id="Flag for follow-up">
        <source>Flag for follow-up</source>
        <extracomment>Message context menu item that flags the message for follow-up</extracomment>
        <translation>Gắn cờ để theo dõi</translation>
    </message>
    <message id="Edit note">
        <source>Edit note</source>
        <extracomment>Message context menu item that edits the note of the message&apos;s flag</extracomment>
        <translation>Sửa ghi chú</translation>
    </message>
    <message id="Add note">
        <source>Add note</source>
        <extracomment>Message context menu item that adds a note to the message&apos;s flag</extracomment>
        <translation>Thêm ghi chú</translation>
    </message>
    <message id="composer.reply.cancel">
        <source>Cancel reply</source>
        <extracomment>Button that removes the quoted message from the composer</extracomment>
        <translation>Hủy trả lời</translation>
    </message>
    <message id="message.origin.aiReply">
        <source>AI reply</source>
        <extracomment>Badge on a message written by the AI (not a canned auto-reply)</extracomment>
        <translation>Trả lời của AI</translation>
    </message>
    <message id="message.origin.keywordAuto">
        <source>Keyword auto-reply</source>
        <extracomment>Badge on a canned reply sent because a keyword rule matched</extracomment>
        <translation>Tự động trả lời theo từ khóa</translation>
    </message>
    <message id="message.origin.offlineAuto">
        <source>Auto-reply · After hours</source>
        <extracomment>Badge on a canned reply sent outside business hours</extracomment>
        <translation>Tự động trả lời · Ngoài giờ</translation>
    </message>
    <message id="message.origin.faqAuto">
        <source>FAQ auto-reply</source>
        <extracomment>Badge on a canned reply sent because the visitor tapped an FAQ</extracomment>
        <translation>Tự động trả lời FAQ</translation>
    </message>
    <message id="message.origin.humanAgent">
        <source>Human agent</source>
        <extracomment>Badge on a message written by a human support agent</extracomment>
        <translation>Nhân viên hỗ trợ</translation>
    </message>
    <message id="message.aiSkip.keywordReplied">
        <source>AI skipped · keyword rule</source>
        <extracomment>Small tag under a visitor message: a keyword rule matched, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI bỏ qua · quy tắc từ khóa</translation>
    </message>
    <message id="message.aiSkip.offlineReplied">
        <source>AI skipped · after hours</source>
        <extracomment>Small tag under a visitor message: outside business hours, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI bỏ qua · ngoài giờ</translation>
    </message>
    <message id="message.aiSkip.keywordSilent">
        <source>AI skipped, nothing sent · keyword rule</source>
        <extracomment>Warning tag under a visitor message: a keyword rule matched, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI bỏ qua, không gửi gì · quy tắc từ khóa</translation>
    </message>
    <message id="message.aiSkip.offlineSilent">
        <source>AI skipped, nothing sent · after hours</source>
        <extracomment>Warning tag under a visitor message: outside business hours, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI bỏ qua, không gửi gì · ngoài giờ</translation>
    </message>
    <message id="message.aiSkip.duplicateAiRan">
        <source>Keyword reply not repeated · answered by AI</source>
        <extracomment>Tag under a visitor message: the keyword reply was just sent so it was not repeated; the AI answered instead</extracomment>
        <translation>Không lặp lại trả lời từ khóa · AI đã trả lời</translation>
    </message>
    <message id="message.aiSkip.detail.duplicateAiRan">
        <source>The same keyword reply had just been sent, so it was not repeated; this message was handed to the AI instead.</source>
        <extracomment>Explanation shown after clicking the &apos;answered by AI&apos; tag under a visitor message</extracomment>
        <translation>Câu trả lời từ khóa giống hệt vừa được gửi nên không lặp lại; tin nhắn này đã được chuyển cho AI.</translation>
    </message>
    <message id="message.aiSkip.detail.silent">
        <source>The auto-reply was suppressed as a duplicate, so the visitor received no reply at all.</source>
        <extracomment>Explanation shown after clicking the &apos;nothing sent&apos; tag under a visitor message</extracomment>
        <translation>Trả lời tự động bị chặn vì trùng lặp, nên khách không nhận được phản hồi nào.</translation>
    </message>
    <message id="message.aiSkip.detail.rule">
        <source>Matched rule %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = keyword rule id</extracomment>
        <translation>Quy tắc khớp %1</translation>
    </message>
    <message id="message.aiSkip.detail.at">
        <source>Recorded %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = date and time the skip was recorded</extracomment>
        <translation>Ghi nhận lúc %1</translation>
    </message>
    <message id="conversation.actions.a11y">
        <source>Conversation actions</source>
        <extracomment>Screen reader: the conversation&apos;s menu of actions</extracomment>
        <translation>Thao tác cuộc trò chuyện</translation>
    </message>
    <message id="Internal note">
        <source>Internal note</source>
        <extracomment>Conversation ⋯ menu switch between a public reply and an internal note</extracomment>
        <translation>Ghi chú nội bộ</translation>
    </message>
    <message id="Change status">
        <source>Change status</source>
        <extracomment>Conversation ⋯ menu: submenu of the statuses</extracomment>
        <translation>Đổi trạng thái</translation>
    </message>
    <message id="Assign to…">
        <source>Assign to…</source>
        <extracomment>Conversation ⋯ menu: submenu of the teammates to assign</extracomment>
        <translation>Giao cho…</translation>
    </message>
    <message id="Couldn't load team members">
        <source>Couldn&apos;t load team members</source>
        <extracomment>Assign submenu when the team list is empty or could not be loaded</extracomment>
        <translation>Không tải được thành viên nhóm</translation>
    </message>
    <message id="Unassigned">
        <source>Unassigned</source>
        <extracomment>Assign submenu: the conversation has no assignee</extracomment>
        <translation>Chưa giao</translation>
    </message>
    <message id="Unassign">
        <source>Unassign</source>
        <extracomment>Assign submenu: removes the assignee</extracomment>
        <translation>Bỏ giao</translation>
    </message>
    <message id="Resume AI handling">
        <source>Resume AI handling</source>
        <extracomment>Conversation ⋯ menu: hands the conversation back to the AI</extracomment>
        <translation>Tiếp tục để AI xử lý</translation>
    </message>
    <message id="Send rating card">
        <source>Send rating card</source>
        <extracomment>Conversation ⋯ menu: asks the visitor for a satisfaction rating</extracomment>
        <translation>Gửi thẻ đánh giá</translation>
    </message>
    <message id="conversation.rename.menu">
        <source>Rename…</source>
        <extracomment>Menu item that opens the rename conversation sheet</extracomment>
        <translation>Đổi tên…</translation>
    </message>
    <message id="Visitor details">
        <source>Visitor details</source>
        <extracomment>Conversation ⋯ menu: opens the visitor&apos;s profile</extracomment>
        <translation>Chi tiết khách</translation>
    </message>
    <message id="moderation.menu.block">
        <source>Block Visitor…</source>
        <extracomment>Conversation ⋯ menu item that blocks the visitor (opens a confirmation)</extracomment>
        <translation>Chặn khách…</translation>
    </message>
    <message id="moderation.menu.unblock">
        <source>Unblock Visitor…</source>
        <extracomment>Conversation ⋯ menu item that unblocks a blocked visitor (opens a confirmation)</extracomment>
        <translation>Bỏ chặn khách…</translation>
    </message>
    <message id="Delete this message?">
        <source>Delete this message?</source>
        <extracomment>Title of the confirmation before deleting a message</extracomment>
        <translation>Xóa tin nhắn này?</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Destructive button that confirms deleting a message</extracomment>
        <translation>Xóa</translation>
    </message>
    <message id="moderation.block.title">
        <source>Block this visitor?</source>
        <extracomment>Confirmation title before blocking a visitor</extracomment>
        <translation>Chặn khách này?</translation>
    </message>
    <message id="moderation.unblock.title">
        <source>Unblock this visitor?</source>
        <extracomment>Confirmation title before unblocking a visitor</extracomment>
        <translation>Bỏ chặn khách này?</translation>
    </message>
    <message id="moderation.block.message">
        <source>They won’t be able to send messages or files, or start new chats in this workspace, and won’t trigger AI replies or notifications. They aren’t told they’re blocked. You can unblock them from this menu at any time.</source>
        <extracomment>Confirmation body before blocking a visitor: what happens on their side, and that it can be undone</extracomment>
        <translation>Họ sẽ không thể gửi tin nhắn, tệp hay bắt đầu cuộc trò chuyện mới trong không gian làm việc này, và không kích hoạt trả lời AI hay thông báo. Họ không được báo là bị chặn. Bạn có thể bỏ chặn từ menu này bất cứ lúc nào.</translation>
    </message>
    <message id="moderation.unblock.message">
        <source>They’ll be able to message this workspace again.</source>
        <extracomment>Confirmation body before unblocking a visitor</extracomment>
        <translation>Họ sẽ có thể nhắn tin đến không gian làm việc này trở lại.</translation>
    </message>
    <message id="moderation.block.confirm">
        <source>Block</source>
        <extracomment>Destructive button that confirms blocking a visitor</extracomment>
        <translation>Chặn</translation>
    </message>
    <message id="moderation.unblock.confirm">
        <source>Unblock</source>
        <extracomment>Button that confirms unblocking a visitor</extracomment>
        <translation>Bỏ chặn</translation>
    </message>
    <message id="This removes it for the visitor too, and it can’t be undone.">
        <source>This removes it for the visitor too, and it can’t be undone.</source>
        <extracomment>Body of the delete-message confirmation, after the quoted message</extracomment>
        <translation>Tin nhắn cũng bị xóa phía khách và không thể hoàn tác.</translation>
    </message>
    <message id="message.delete.gone">
        <source>That message is no longer here.</source>
        <extracomment>The message to delete disappeared before confirming</extracomment>
        <translation>Tin nhắn đó không còn ở đây.</translation>
    </message>
    <message id="message.delete.done">
        <source>Message deleted.</source>
        <extracomment>Toast after deleting a message</extracomment>
        <translation>Đã xóa tin nhắn.</translation>
    </message>
    <message id="message.delete.alreadyDeleted">
        <source>That message was already deleted.</source>
        <extracomment>Toast: the message had already been deleted (404)</extracomment>
        <translation>Tin nhắn đó đã bị xóa trước đó.</translation>
    </message>
    <message id="moderation.notice.blocked">
        <source>Visitor blocked. They can’t send new messages to this workspace.</source>
        <extracomment>Toast after blocking a visitor</extracomment>
        <translation>Đã chặn khách. Họ không thể gửi tin nhắn mới đến không gian làm việc này.</translation>
    </message>
    <message id="moderation.notice.unblocked">
        <source>Visitor unblocked.</source>
        <extracomment>Toast after unblocking a visitor</extracomment>
        <translation>Đã bỏ chặn khách.</translation>
    </message>
    <message id="moderation.notice.reported">
        <source>Report received. Our team will review it.</source>
        <extracomment>Toast after reporting a visitor message</extracomment>
        <translation>Đã nhận báo cáo. Nhóm của chúng tôi sẽ xem xét.</translation>
    </message>
    <message id="moderation.gone">
        <source>That visitor or message is no longer in this workspace.</source>
        <extracomment>Alert when the visitor or message to block/report no longer exists</extracomment>
        <translation>Khách hoặc tin nhắn đó không còn trong không gian làm việc này.</translation>
    </message>
    <message id="moderation.unavailable">
        <source>This server doesn’t support blocking or reporting yet.</source>
        <extracomment>Alert when the backend is too old to block visitors or report messages</extracomment>
        <translation>Máy chủ này chưa hỗ trợ chặn hoặc báo cáo.</translation>
    </message>
    <message id="conversation.pin.cantPinTitle">
        <source>Can&apos;t pin this</source>
        <extracomment>Alert title when pinning fails</extracomment>
        <translation>Không thể ghim</translation>
    </message>
    <message id="team.member.unnamed">
        <source>(unnamed)</source>
        <extracomment>Placeholder for a team member without a name</extracomment>
        <translation>(không tên)</translation>
    </message>
    <message id="team.member.youSuffix">
        <source> (you)</source>
        <extracomment>Suffix after the current user&apos;s own name in the assign menu (keep the leading space if the language uses one)</extracomment>
        <translation> (bạn)</translation>
    </message>
    <message id="team.member.viewOnlySuffix">
        <source> · View only</source>
        <extracomment>Suffix for a team member who cannot be assigned conversations (viewer role)</extracomment>
        <translation> · Chỉ xem</translation>
    </message>
    <message id="conversation.pin.notice">
        <source>Pinned to the top of your inbox. Only you see this.</source>
        <extracomment>Toast after pinning</extracomment>
        <translation>Đã ghim lên đầu hộp thư. Chỉ bạn thấy.</translation>
    </message>
    <message id="conversation.pin.unpinnedNotice">
        <source>Unpinned.</source>
        <extracomment>Toast after unpinning</extracomment>
        <translation>Đã bỏ ghim.</translation>
    </message>
    <message id="conversation.handler.named">
        <source>%1 is handling</source>
        <extracomment>Badge: a named teammate is handling. %1 = teammate name</extracomment>
        <translation>%1 đang xử lý</translation>
    </message>
    <message id="conversation.handler.teammate">
        <source>A teammate is handling</source>
        <extracomment>Badge: assigned to a teammate whose name is unknown</extracomment>
        <translation>Một đồng đội đang xử lý</translation>
    </message>
    <message id="conversation.header.waiting">
        <source>Waiting for agent</source>
        <extracomment>Conversation header status: open, nobody assigned, AI not replying. Keep it short</extracomment>
        <translation>Chờ nhân viên</translation>
    </message>
    <message id="conversation.handler.ai">
        <source>AI is handling</source>
        <extracomment>Badge: the AI is handling this conversation</extracomment>
        <translation>AI đang xử lý</translation>
    </message>
    <message id="conversation.handler.you">
        <source>You&apos;re handling</source>
        <extracomment>Badge: the current agent is handling this conversation</extracomment>
        <translation>Bạn đang xử lý</translation>
    </message>
    <message id="conversation.handler.teammateHint">
        <source>Assigned to a teammate. AI won&apos;t reply automatically.</source>
        <extracomment>Explanation under the teammate badge</extracomment>
        <translation>Đã giao cho đồng đội. AI sẽ không tự trả lời.</translation>
    </message>
    <message id="conversation.handler.waitingHint">
        <source>No one is assigned yet and AI won&apos;t reply automatically. Use the menu to assign it or hand it back to AI.</source>
        <extracomment>Explanation under the Waiting for an agent badge</extracomment>
        <translation>Chưa giao cho ai và AI sẽ không tự trả lời. Dùng menu để giao hoặc trả lại cho AI.</translation>
    </message>
    <message id="conversation.handler.aiHint">
        <source>Send a reply to take over from the AI.</source>
        <extracomment>Explanation under the AI is handling badge</extracomment>
        <translation>Gửi trả lời để tiếp quản từ AI.</translation>
    </message>
    <message id="conversation.handler.youHint">
        <source>AI won&apos;t reply automatically. Use the menu to hand it back to AI.</source>
        <extracomment>Explanation under the You&apos;re handling badge</extracomment>
        <translation>AI sẽ không tự trả lời. Dùng menu để trả lại cho AI.</translation>
    </message>
    <message id="typing…">
        <source>typing…</source>
        <extracomment>The visitor is typing, in the conversation header</extracomment>
        <translation>đang nhập…</translation>
    </message>
    <message id="conversation.header.openProfileHint">
        <source>Shows visitor details</source>
        <extracomment>Screen-reader hint on the visitor name in the conversation header</extracomment>
        <translation>Hiển thị chi tiết khách</translation>
    </message>
    <message id="Visitor">
        <source>Visitor</source>
        <translation>Khách truy cập</translation>
    </message>
    <message id="visitor.noDetails">
        <source>No visitor details</source>
        <extracomment>Visitor profile failed to load or is empty</extracomment>
        <translation>Không có thông tin khách truy cập</translation>
    </message>
    <message id="Try again">
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message id="visitor.copy">
        <source>Copy</source>
        <extracomment>Long-press menu on a visitor profile value: copy it to the clipboard</extracomment>
        <translation>Sao chép</translation>
    </message>
    <message id="Current">
        <source>Current</source>
        <translation>Hiện tại</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="Signed in as">
        <source>Signed in as</source>
        <translation>Đã đăng nhập với</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="auth.currentWorkspace.label">
        <source>Current workspace</source>
        <translation>Không gian làm việc hiện tại</translation>
    </message>
    <message id="Account details will appear after your next sign-in.">
        <source>Account details will appear after your next sign-in.</source>
        <translation>Thông tin tài khoản sẽ hiện sau lần đăng nhập tới.</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="auth.accountManagement.header">
        <source>Account management</source>
        <extracomment>Settings section header</extracomment>
        <translation>Quản lý tài khoản</translation>
    </message>
    <message id="auth.accountManagement.byAdmin">
        <source>Your Kestrio account is created and managed by an administrator of your workspace. To change your profile details, workspace access, or role, ask your workspace admin.</source>
        <extracomment>Explains that the workspace admin manages the account</extracomment>
        <translation>Tài khoản Kestrio của bạn do quản trị viên không gian làm việc tạo và quản lý. Để đổi thông tin hồ sơ, quyền truy cập không gian làm việc hoặc vai trò, hãy liên hệ quản trị viên.</translation>
    </message>
    <message id="About">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="Sign Out">
        <source>Sign Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="Sign out of Kestrio?">
        <source>Sign out of Kestrio?</source>
        <translation>Đăng xuất khỏi Kestrio?</translation>
    </message>
    <message id="No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.">
        <source>No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.</source>
        <translation>Không có thông báo trong khoảng giờ này, theo %1. Giờ kết thúc sớm hơn giờ bắt đầu nghĩa là khoảng này qua nửa đêm.</translation>
    </message>
    <message id="Silence notifications during a fixed window each day.">
        <source>Silence notifications during a fixed window each day.</source>
        <translation>Tắt thông báo trong một khoảng giờ cố định mỗi ngày.</translation>
    </message>
    <message id="notifications.loadFailed">
        <source>Couldn’t load your notification settings</source>
        <extracomment>Notification settings failed to load</extracomment>
        <translation>Không tải được cài đặt thông báo của bạn</translation>
    </message>
    <message id="Turn this off to stop all push notifications on every device signed in to this account.">
        <source>Turn this off to stop all push notifications on every device signed in to this account.</source>
        <translation>Tắt để ngừng mọi thông báo đẩy trên tất cả thiết bị đăng nhập tài khoản này.</translation>
    </message>
    <message id="Push notifications">
        <source>Push notifications</source>
        <translation>Thông báo đẩy</translation>
    </message>
    <message id="What to notify me about">
        <source>What to notify me about</source>
        <translation>Thông báo cho tôi về</translation>
    </message>
    <message id="Only conversations assigned to me">
        <source>Only conversations assigned to me</source>
        <translation>Chỉ cuộc trò chuyện được giao cho tôi</translation>
    </message>
    <message id="Mute conversations the AI is handling">
        <source>Mute conversations the AI is handling</source>
        <translation>Tắt thông báo cuộc trò chuyện AI đang xử lý</translation>
    </message>
    <message id="Do not disturb">
        <source>Do not disturb</source>
        <translation>Không làm phiền</translation>
    </message>
    <message id="From">
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message id="To">
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message id="Temporarily muted">
        <source>Temporarily muted</source>
        <translation>Đang tạm tắt thông báo</translation>
    </message>
    <message id="Until">
        <source>Until</source>
        <translation>Đến</translation>
    </message>
    <message id="Resume notifications now">
        <source>Resume notifications now</source>
        <translation>Bật lại thông báo ngay</translation>
    </message>
    <message id="mac.appearance.systemFooter">
        <source>“System” follows your desktop’s light or dark appearance.</source>
        <extracomment>Appearance settings footer. “System” is the option name (same word as appearance.system).</extracomment>
        <translation>“Hệ thống” theo giao diện sáng hoặc tối của màn hình làm việc.</translation>
    </message>
    <message id="“System” uses your computer’s preferred language. Dates and times follow the language you choose.">
        <source>“System” uses your computer’s preferred language. Dates and times follow the language you choose.</source>
        <translation>“Hệ thống” dùng ngôn ngữ ưu tiên của máy tính. Ngày giờ theo ngôn ngữ bạn chọn.</translation>
    </message>
    <message id="language.systemUINote">
        <source>A few parts shown by the system, such as file dialogs, switch to this language the next time you open Kestrio.</source>
        <extracomment>Language settings footer, shown only after switching away from the language the app was opened in. The app itself switches immediately; only a few parts drawn by the system wait for the next start.</extracomment>
        <translation>Một vài phần do hệ thống hiển thị, như hộp thoại tệp, sẽ chuyển sang ngôn ngữ này vào lần mở Kestrio tới.</translation>
    </message>
    <message id="App">
        <source>App</source>
        <translation>Ứng dụng</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message id="Legal">
        <source>Legal</source>
        <translation>Pháp lý</translation>
    </message>
    <message id="App Privacy">
        <source>App Privacy</source>
        <translation>Quyền riêng tư của ứng dụng</translation>
    </message>
    <message id="visitor.attribute.yes">
        <source>Yes</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>Có</translation>
    </message>
    <message id="visitor.attribute.no">
        <source>No</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>Không</translation>
    </message>
    <message id="visitor.attribute.value">
        <source>Value</source>
        <extracomment>Label for custom attributes that are a single value instead of an object</extracomment>
        <translation>Giá trị</translation>
    </message>
    <message id="visitor.attribute.nested">
        <source>(nested)</source>
        <extracomment>Custom attribute too deeply nested to show</extracomment>
        <translation>(lồng nhau)</translation>
    </message>
    <message id="visitor.fact.email">
        <source>Email</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>Email</translation>
    </message>
    <message id="visitor.fact.contactId">
        <source>Contact ID</source>
        <extracomment>Visitor profile field: internal ID of the visitor record</extracomment>
        <translation>ID liên hệ</translation>
    </message>
    <message id="visitor.fact.platform">
        <source>Platform</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>Nền tảng</translation>
    </message>
    <message id="visitor.fact.appVersion">
        <source>App version</source>
        <extracomment>Visitor profile field: version of the customer&apos;s app</extracomment>
        <translation>Phiên bản ứng dụng</translation>
    </message>
    <message id="visitor.fact.model">
        <source>Model</source>
        <extracomment>Visitor profile field: device model</extracomment>
        <translation>Kiểu máy</translation>
    </message>
    <message id="visitor.fact.os">
        <source>OS</source>
        <extracomment>Visitor profile field: operating system</extracomment>
        <translation>Hệ điều hành</translation>
    </message>
    <message id="visitor.fact.browser">
        <source>Browser</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>Trình duyệt</translation>
    </message>
    <message id="visitor.fact.source">
        <source>Source domain</source>
        <extracomment>Visitor profile field: where the visitor came from (a website, or embedded in an app)</extracomment>
        <translation>Tên miền nguồn</translation>
    </message>
    <message id="visitor.fact.ip">
        <source>IP</source>
        <extracomment>Visitor profile field: IP address</extracomment>
        <translation>IP</translation>
    </message>
    <message id="visitor.fact.countryCity">
        <source>Country / City</source>
        <extracomment>Visitor profile field, value like &apos;SG / Singapore&apos;</extracomment>
        <translation>Quốc gia / Thành phố</translation>
    </message>
    <message id="visitor.fact.region">
        <source>Region</source>
        <extracomment>Visitor profile field: state or province</extracomment>
        <translation>Vùng</translation>
    </message>
    <message id="visitor.fact.timeZone">
        <source>Time zone</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>Múi giờ</translation>
    </message>
    <message id="visitor.fact.firstSeen">
        <source>First seen</source>
        <extracomment>Visitor profile field: first visit time</extracomment>
        <translation>Lần đầu thấy</translation>
    </message>
    <message id="visitor.fact.lastSeen">
        <source>Last seen</source>
        <extracomment>Visitor profile field: last activity time</extracomment>
        <translation>Lần cuối thấy</translation>
    </message>
    <message id="visitor.browser.webView">
        <source>In-app WebView (%1)</source>
        <extracomment>Visitor browser when the chat runs inside an app. %1 = engine, e.g. Chrome 143.0</extracomment>
        <translation>WebView trong ứng dụng (%1)</translation>
    </message>
    <message id="visitor.source.appEmbed">
        <source>In-app (embedded)</source>
        <extracomment>Visitor source: the chat is embedded in the customer&apos;s mobile/desktop app, not a website</extracomment>
        <translation>Trong ứng dụng (nhúng)</translation>
    </message>
    <message id="visitor.source.via">
        <source>via %1</source>
        <extracomment>Small note under &apos;In-app (embedded)&apos;. %1 = domain the in-app web view loaded</extracomment>
        <translation>qua %1</translation>
    </message>
    <message id="visitor.timeZone.fromBrowser">
        <source>From browser</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the visitor&apos;s own browser/device</extracomment>
        <translation>Từ trình duyệt</translation>
    </message>
    <message id="visitor.timeZone.fromDevice">
        <source>From device</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the device the customer&apos;s app runs on</extracomment>
        <translation>Từ thiết bị</translation>
    </message>
    <message id="visitor.timeZone.fromIP">
        <source>From IP</source>
        <extracomment>Small note under the visitor&apos;s time zone: calculated from the visitor&apos;s IP address</extracomment>
        <translation>Từ IP</translation>
    </message>
    <message id="visitor.fact.emailVerified">
        <source>Verified</source>
        <extracomment>Small note under the visitor&apos;s email: the address has been verified</extracomment>
        <translation>Đã xác minh</translation>
    </message>
    <message id="visitor.history.noMessage">
        <source>(no message)</source>
        <extracomment>Past conversation row without a message preview</extracomment>
        <translation>(không có tin nhắn)</translation>
    </message>
    <message id="visitor.section.identity">
        <source>Identity</source>
        <extracomment>Visitor profile section: who the visitor is (email, contact ID)</extracomment>
        <translation>Danh tính</translation>
    </message>
    <message id="visitor.section.device">
        <source>Device</source>
        <extracomment>Visitor profile section: platform, app version, model, OS, browser</extracomment>
        <translation>Thiết bị</translation>
    </message>
    <message id="visitor.section.location">
        <source>Location</source>
        <extracomment>Visitor profile section: source, IP, country/city, region, time zone</extracomment>
        <translation>Vị trí</translation>
    </message>
    <message id="visitor.location.timeZoneConflictDevice">
        <source>The visitor&apos;s device time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning (in-app visitor): the device time zone contradicts the IP-based country</extracomment>
        <translation>Múi giờ thiết bị của khách không khớp với quốc gia đoán từ IP — IP rất có thể là VPN hoặc proxy. Hãy tin múi giờ.</translation>
    </message>
    <message id="visitor.location.timeZoneConflict">
        <source>The visitor&apos;s browser time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning shown when the browser-reported time zone contradicts the IP-based country</extracomment>
        <translation>Múi giờ trình duyệt của khách không khớp với quốc gia đoán từ IP — IP rất có thể là VPN hoặc proxy. Hãy tin múi giờ.</translation>
    </message>
    <message id="visitor.location.ipApproximate">
        <source>Location is estimated from the IP address — the visitor may be using a VPN or proxy. Treat it as approximate.</source>
        <extracomment>Visitor profile note under country/city: IP-based location may be wrong</extracomment>
        <translation>Vị trí được ước tính từ địa chỉ IP — khách có thể đang dùng VPN hoặc proxy. Hãy xem đây là vị trí gần đúng.</translation>
    </message>
    <message id="visitor.section.custom">
        <source>Custom attributes</source>
        <extracomment>Visitor profile section: key/value attributes the customer&apos;s app sent about this visitor</extracomment>
        <translation>Thuộc tính tùy chỉnh</translation>
    </message>
    <message id="visitor.section.timestamps">
        <source>Timestamps</source>
        <extracomment>Visitor profile section: first seen / last seen times</extracomment>
        <translation>Mốc thời gian</translation>
    </message>
    <message id="visitor.section.history">
        <source>Chat history</source>
        <extracomment>Visitor profile section: this visitor&apos;s other conversations</extracomment>
        <translation>Lịch sử trò chuyện</translation>
    </message>
    <message id="visitor.anonymous">
        <source>Anonymous visitor</source>
        <extracomment>Visitor profile name when the visitor has no name or email</extracomment>
        <translation>Khách ẩn danh</translation>
    </message>
    <message id="visitor.online">
        <source>Online</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>Trực tuyến</translation>
    </message>
    <message id="visitor.presence.away">
        <source>Away (last seen %1)</source>
        <extracomment>Visitor presence: disconnected within the last 15 minutes. %1 = date and time</extracomment>
        <translation>Vắng mặt (lần cuối %1)</translation>
    </message>
    <message id="visitor.presence.offlineLast">
        <source>Offline (last seen %1)</source>
        <extracomment>Visitor presence: offline for a while. %1 = date and time</extracomment>
        <translation>Ngoại tuyến (lần cuối %1)</translation>
    </message>
    <message id="visitor.offline">
        <source>Offline</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>Ngoại tuyến</translation>
    </message>
    <message id="appearance.system">
        <source>System</source>
        <extracomment>Appearance option: follow the desktop&apos;s light/dark setting</extracomment>
        <translation>Hệ thống</translation>
    </message>
    <message id="appearance.light">
        <source>Light</source>
        <extracomment>Appearance option</extracomment>
        <translation>Sáng</translation>
    </message>
    <message id="appearance.dark">
        <source>Dark</source>
        <extracomment>Appearance option</extracomment>
        <translation>Tối</translation>
    </message>
    <message id="language.system">
        <source>System</source>
        <extracomment>Language option: follow the device&apos;s language setting</extracomment>
        <translation>Hệ thống</translation>
    </message>
    <message id="auth.workspaces.signOutAll.message">
        <source>You’ll be signed out of every workspace on this device, and it will stop receiving their notifications.</source>
        <extracomment>Sign-out confirmation when several workspaces are signed in</extracomment>
        <translation>Bạn sẽ đăng xuất khỏi mọi không gian làm việc trên thiết bị này và thiết bị sẽ ngừng nhận thông báo của chúng.</translation>
    </message>
    <message id="This device will stop receiving notifications for this account.">
        <source>This device will stop receiving notifications for this account.</source>
        <translation>Thiết bị này sẽ ngừng nhận thông báo của tài khoản này.</translation>
    </message>
    <message id="attachments.tray.remove">
        <source>Remove %1</source>
        <extracomment>Spoken name of the button that takes an attachment out of the reply. %1 = file name</extracomment>
        <translation>Gỡ %1</translation>
    </message>
    <message id="common.loading">
        <source>Loading…</source>
        <extracomment>Generic loading placeholder</extracomment>
        <translation>Đang tải…</translation>
    </message>
    <message id="attachments.tray.ready">
        <source>✓ Ready</source>
        <extracomment>Status line of an attachment that is uploaded and will go with the reply</extracomment>
        <translation>✓ Sẵn sàng</translation>
    </message>
    <message id="attachments.tray.retry">
        <source>Retry</source>
        <extracomment>Button under an attachment whose upload failed</extracomment>
        <translation>Thử lại</translation>
    </message>
    <message id="composer.attach.menu">
        <source>Add attachment</source>
        <extracomment>Spoken name of the paperclip menu in the composer</extracomment>
        <translation>Thêm tệp đính kèm</translation>
    </message>
    <message id="composer.attach.file">
        <source>Choose File</source>
        <extracomment>Attachment source menu item: pick any file</extracomment>
        <translation>Chọn tệp</translation>
    </message>
    <message id="composer.attach.photoUnreadable">
        <source>Couldn’t read this image from your photo library.</source>
        <extracomment>Selected photo could not be loaded</extracomment>
        <translation>Không đọc được ảnh này từ thư viện ảnh.</translation>
    </message>
    <message id="composer.attach.photoUnsupported">
        <source>That file doesn’t look like an image the server accepts.</source>
        <extracomment>Selected photo is in an unsupported format</extracomment>
        <translation>Tệp này có vẻ không phải ảnh mà máy chủ chấp nhận.</translation>
    </message>
    <message id="composer.attach.partiallyAddedImages">
        <source>Only the first %1 of %2 images were added — a message can carry at most %3 files.</source>
        <extracomment>First %1 = images added, second %2 = images selected, third %3 = per-message maximum</extracomment>
        <translation>Chỉ thêm được %1 trong số %2 ảnh đầu tiên — mỗi tin nhắn chỉ chứa tối đa %3 tệp.</translation>
    </message>
    <message id="composer.attach.cameraFailed">
        <source>Couldn’t use that photo or video. Please try again.</source>
        <extracomment>Captured photo/video could not be processed</extracomment>
        <translation>Không dùng được ảnh hoặc video này. Vui lòng thử lại.</translation>
    </message>
    <message id="composer.attach.uploadRejectedAccount">
        <source>The server didn’t accept this account for file uploads. You’re still signed in — please report this to your technical team.</source>
        <extracomment>Upload endpoint rejected the agent token (401) although the session is valid</extracomment>
        <translation>Máy chủ không chấp nhận tài khoản này để tải tệp lên. Bạn vẫn đang đăng nhập — hãy báo cho đội kỹ thuật.</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Title of the sheet with a conversation&apos;s satisfaction rating</extracomment>
        <translation>Đánh giá</translation>
    </message>
    <message id="conversation.rename.title">
        <source>Rename conversation</source>
        <extracomment>Title of the rename conversation sheet</extracomment>
        <translation>Đổi tên cuộc trò chuyện</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <extracomment>Generic save button</extracomment>
        <translation>Lưu</translation>
    </message>
    <message id="conversation.rename.fieldHeader">
        <source>Title</source>
        <extracomment>Header above the conversation title field</extracomment>
        <translation>Tiêu đề</translation>
    </message>
    <message id="conversation.rename.hint">
        <source>Your whole team sees this title. Leave it empty to show the visitor&apos;s name again.</source>
        <extracomment>Footer explaining the conversation title</extracomment>
        <translation>Cả nhóm của bạn đều thấy tiêu đề này. Để trống để hiển thị lại tên khách.</translation>
    </message>
    <message id="conversation.rename.clear">
        <source>Clear title</source>
        <extracomment>Button that removes the custom conversation title</extracomment>
        <translation>Xóa tiêu đề</translation>
    </message>
    <message id="rating.badge.a11yUnknown">
        <source>Rating status %1.</source>
        <extracomment>VoiceOver label for an unknown rating status. %1 = raw status from the server</extracomment>
        <translation>Trạng thái đánh giá %1.</translation>
    </message>
    <message id="rating.badge.a11yRequested">
        <source>Rating card sent, waiting for the visitor.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>Đã gửi thẻ đánh giá, đang chờ khách.</translation>
    </message>
    <message id="rating.badge.a11yRatedScore">
        <source>Rated %1 out of 5. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge. %1 = score 1-5</extracomment>
        <translation>Đã đánh giá %1 trên 5. Xem chi tiết đánh giá.</translation>
    </message>
    <message id="rating.badge.a11yRated">
        <source>Rated. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge when the score is unknown</extracomment>
        <translation>Đã đánh giá. Xem chi tiết đánh giá.</translation>
    </message>
    <message id="rating.badge.a11yEndedWithoutRating">
        <source>Visitor ended the conversation without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>Khách đã kết thúc cuộc trò chuyện mà không đánh giá.</translation>
    </message>
    <message id="rating.badge.a11yDismissed">
        <source>Visitor chose to keep chatting without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>Khách chọn tiếp tục trò chuyện mà không đánh giá.</translation>
    </message>
    <message id="rating.badge.a11yExpired">
        <source>Rating card expired.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>Thẻ đánh giá đã hết hạn.</translation>
    </message>
    <message id="Not rated">
        <source>Not rated</source>
        <extracomment>Rating status line title when the visitor gave no rating</extracomment>
        <translation>Chưa đánh giá</translation>
    </message>
    <message id="Rating status: %1">
        <source>Rating status: %1</source>
        <extracomment>Rating status the app does not know. %1 = raw status from the server</extracomment>
        <translation>Trạng thái đánh giá: %1</translation>
    </message>
    <message id="Rating card sent">
        <source>Rating card sent</source>
        <extracomment>Rating status line title: the card was sent and is awaited</extracomment>
        <translation>Đã gửi thẻ đánh giá</translation>
    </message>
    <message id="Waiting for the visitor to respond.">
        <source>Waiting for the visitor to respond.</source>
        <extracomment>Detail under &quot;Rating card sent&quot;</extracomment>
        <translation>Đang chờ khách phản hồi.</translation>
    </message>
    <message id="The visitor ended the conversation without rating it.">
        <source>The visitor ended the conversation without rating it.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor ended the chat</extracomment>
        <translation>Khách đã kết thúc cuộc trò chuyện mà không đánh giá.</translation>
    </message>
    <message id="The visitor chose to keep chatting instead of rating.">
        <source>The visitor chose to keep chatting instead of rating.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor dismissed the card</extracomment>
        <translation>Khách chọn tiếp tục trò chuyện thay vì đánh giá.</translation>
    </message>
    <message id="Rating card expired">
        <source>Rating card expired</source>
        <extracomment>Rating status line title</extracomment>
        <translation>Thẻ đánh giá đã hết hạn</translation>
    </message>
    <message id="The visitor didn’t respond before the card expired.">
        <source>The visitor didn’t respond before the card expired.</source>
        <extracomment>Detail under &quot;Rating card expired&quot;</extracomment>
        <translation>Khách không phản hồi trước khi thẻ hết hạn.</translation>
    </message>
    <message id="%1 out of 5">
        <source>%1 out of 5</source>
        <extracomment>The visitor&apos;s score under the stars. %1 = score</extracomment>
        <translation>%1 trên 5</translation>
    </message>
    <message id="%1 out of 5 stars">
        <source>%1 out of 5 stars</source>
        <extracomment>Screen-reader label of the star row. %1 = score</extracomment>
        <translation>%1 trên 5 sao</translation>
    </message>
    <message id="Rated, but the score couldn’t be read.">
        <source>Rated, but the score couldn’t be read.</source>
        <extracomment>Shown instead of the stars when the score is missing</extracomment>
        <translation>Đã đánh giá nhưng không đọc được điểm.</translation>
    </message>
    <message id="rating.sheet.ratedAgentFallback">
        <source>An agent</source>
        <extracomment>Rated party: an agent whose name is unknown</extracomment>
        <translation>Một nhân viên</translation>
    </message>
    <message id="message.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender label on AI messages</extracomment>
        <translation>Trợ lý AI</translation>
    </message>
    <message id="rating.sheet.ratedNoOne">
        <source>No one (no agent handled it)</source>
        <extracomment>Rated party: nobody handled the conversation</extracomment>
        <translation>Không ai (không có nhân viên xử lý)</translation>
    </message>
    <message id="rating.sheet.sourceVisitor">
        <source>Visitor ended the chat</source>
        <extracomment>Rating source: the visitor ended the chat and rated</extracomment>
        <translation>Khách đã kết thúc trò chuyện</translation>
    </message>
    <message id="rating.sheet.sourceAgentCard">
        <source>Rating card sent by an agent</source>
        <extracomment>Rating source</extracomment>
        <translation>Thẻ đánh giá do nhân viên gửi</translation>
    </message>
    <message id="rating.sheet.sourceAutoCard">
        <source>Automatic rating card</source>
        <extracomment>Rating source</extracomment>
        <translation>Thẻ đánh giá tự động</translation>
    </message>
    <message id="Comment">
        <source>Comment</source>
        <extracomment>Label above the visitor&apos;s rating comment</extracomment>
        <translation>Nhận xét</translation>
    </message>
    <message id="No comment left">
        <source>No comment left</source>
        <extracomment>The visitor left no comment with the rating</extracomment>
        <translation>Không có nhận xét</translation>
    </message>
    <message id="Rated">
        <source>Rated</source>
        <extracomment>Row title: who was rated (an agent, the AI, nobody)</extracomment>
        <translation>Được đánh giá</translation>
    </message>
    <message id="Source">
        <source>Source</source>
        <extracomment>Row title: how the rating was asked for</extracomment>
        <translation>Nguồn</translation>
    </message>
    <message id="Requested">
        <source>Requested</source>
        <extracomment>Row title: when the rating was asked for</extracomment>
        <translation>Đã yêu cầu</translation>
    </message>
    <message id="Responded">
        <source>Responded</source>
        <extracomment>Row title: when the visitor answered</extracomment>
        <translation>Đã phản hồi</translation>
    </message>
    <message id="Times are shown in your local time zone.">
        <source>Times are shown in your local time zone.</source>
        <extracomment>Footer under the rating times</extracomment>
        <translation>Thời gian hiển thị theo múi giờ địa phương của bạn.</translation>
    </message>
    <message id="conversation.rename.tooLong">
        <source>Titles can be up to %1 characters.</source>
        <extracomment>%1 = maximum title length</extracomment>
        <translation>Tiêu đề tối đa %1 ký tự.</translation>
    </message>
    <message id="conversation.rename.updated">
        <source>Title updated.</source>
        <extracomment>Toast after renaming</extracomment>
        <translation>Đã cập nhật tiêu đề.</translation>
    </message>
    <message id="conversation.rename.cleared">
        <source>Title cleared. Showing the visitor&apos;s name.</source>
        <extracomment>Toast after clearing the custom title</extracomment>
        <translation>Đã xóa tiêu đề. Hiển thị tên khách.</translation>
    </message>
    <message id="auth.workspaces.add">
        <source>Add Workspace</source>
        <extracomment>Title of the sheet that signs in to one more workspace, and the Settings button that opens it</extracomment>
        <translation>Thêm không gian làm việc</translation>
    </message>
    <message id="auth.workspaces.addMessage">
        <source>Sign in to another workspace. You’ll stay signed in to the ones you already have.</source>
        <extracomment>Under the fields of the sheet that signs in to one more workspace</extracomment>
        <translation>Đăng nhập vào một không gian làm việc khác. Bạn vẫn đăng nhập các không gian đã có.</translation>
    </message>
    <message id="auth.workspaces.currentBadge">
        <source>Current</source>
        <extracomment>Screen-reader name of the check mark on the workspace in use</extracomment>
        <translation>Hiện tại</translation>
    </message>
    <message id="auth.workspaces.signOutOne.button">
        <source>Sign Out</source>
        <extracomment>Signs out of one workspace (asks first)</extracomment>
        <translation>Đăng xuất</translation>
    </message>
    <message id="auth.server.remove">
        <source>Remove</source>
        <extracomment>Removes a connected domain (asks first)</extracomment>
        <translation>Xóa</translation>
    </message>
    <message id="auth.server.rename">
        <source>Rename</source>
        <extracomment>Renames a connected domain
----------
Title of the prompt that renames a connected domain</extracomment>
        <translation>Đổi tên</translation>
    </message>
    <message id="auth.workspaces.signInAgain">
        <source>Sign In Again</source>
        <translation>Đăng nhập lại</translation>
    </message>
    <message id="auth.server.rename.save">
        <source>Save</source>
        <extracomment>Saves the new name of a connected domain</extracomment>
        <translation>Lưu</translation>
    </message>
    <message id="composer.quickReplies.loading">
        <source>Loading quick replies…</source>
        <extracomment>Shown while quick replies are loading</extracomment>
        <translation>Đang tải trả lời nhanh…</translation>
    </message>
    <message id="composer.quickReplies.emptyTitle">
        <source>No quick replies yet</source>
        <extracomment>Empty state title: the workspace has no quick replies</extracomment>
        <translation>Chưa có trả lời nhanh</translation>
    </message>
    <message id="composer.quickReplies.emptyMessage">
        <source>Ask your workspace admin to add quick replies.</source>
        <extracomment>Empty state message for quick replies. Do not mention the web dashboard.</extracomment>
        <translation>Hãy nhờ quản trị viên không gian làm việc thêm trả lời nhanh.</translation>
    </message>
    <message id="composer.quickReplies.loadFailed">
        <source>Couldn’t load quick replies.</source>
        <extracomment>Quick replies failed to load</extracomment>
        <translation>Không tải được trả lời nhanh.</translation>
    </message>
    <message id="composer.quickReplies.inlineHeader">
        <source>Quick replies — click to insert</source>
        <extracomment>Header above inline quick reply suggestions while typing /shortcut</extracomment>
        <translation>Trả lời nhanh — bấm để chèn</translation>
    </message>
    <message id="composer.quickReplies.title">
        <source>Quick replies</source>
        <extracomment>Title of the quick replies picker sheet</extracomment>
        <translation>Trả lời nhanh</translation>
    </message>
    <message id="composer.quickReplies.searchPrompt">
        <source>Search shortcut, title or text</source>
        <extracomment>Search field placeholder in the quick replies picker</extracomment>
        <translation>Tìm phím tắt, tiêu đề hoặc nội dung</translation>
    </message>
    <message id="composer.internalNote.toggleHint">
        <source>When on, what you send is only visible to your team.</source>
        <extracomment>Hint of the internal note switch in the composer</extracomment>
        <translation>Khi bật, nội dung bạn gửi chỉ nhóm của bạn nhìn thấy.</translation>
    </message>
    <message id="composer.quickReplies.button">
        <source>Quick replies</source>
        <extracomment>Composer button that opens the quick replies (canned responses) picker</extracomment>
        <translation>Trả lời nhanh</translation>
    </message>
    <message id="auth.workspaces.footer">
        <source>Click a workspace to switch. You stay signed in to all of them.</source>
        <extracomment>Footer of the signed-in workspaces in Settings</extracomment>
        <translation>Nhấp vào một không gian làm việc để chuyển. Bạn vẫn đăng nhập tất cả.</translation>
    </message>
    <message id="auth.server.list.header">
        <source>Connected Domains</source>
        <extracomment>Header of the domains connected on this device, in Settings</extracomment>
        <translation>Tên miền đã kết nối</translation>
    </message>
    <message id="auth.server.list.footer">
        <source>Domains you’ve connected on this device. Click one to rename it, or right-click it to remove it.</source>
        <extracomment>Footer of the connected domains in Settings; use your language&apos;s words for click and right-click</extracomment>
        <translation>Các tên miền bạn đã kết nối trên thiết bị này. Nhấp để đổi tên, hoặc nhấp chuột phải để xóa.</translation>
    </message>
    <message id="auth.workspaces.switchFailed">
        <source>Couldn’t switch workspaces. Please try again.</source>
        <extracomment>Alert after a switch to another workspace failed</extracomment>
        <translation>Không thể chuyển không gian làm việc. Vui lòng thử lại.</translation>
    </message>
    <message id="auth.workspaces.signOutOne.message">
        <source>This device will stop receiving notifications from this workspace. Your other workspaces stay signed in.</source>
        <extracomment>Message of the confirmation before signing out of one workspace</extracomment>
        <translation>Thiết bị này sẽ ngừng nhận thông báo từ không gian làm việc này. Các không gian khác của bạn vẫn đăng nhập.</translation>
    </message>
    <message id="auth.server.rename.message">
        <source>The name is only shown on this device.</source>
        <extracomment>Message of the prompt that renames a connected domain</extracomment>
        <translation>Tên này chỉ hiển thị trên thiết bị này.</translation>
    </message>
    <message id="auth.server.remove.message">
        <source>You can connect it again at any time.</source>
        <extracomment>Message of the confirmation before removing a connected domain</extracomment>
        <translation>Bạn có thể kết nối lại bất cứ lúc nào.</translation>
    </message>
    <message id="auth.server.inUse.message">
        <source>You’re still signed in to a workspace on this domain. Sign out of it in the list above first, then remove
</source>
        <extracomment>Why a connected domain cannot be removed yet</extracomment>
        <translation>Bạn vẫn đang đăng nhập một không gian làm việc trên tên miền này. Hãy đăng xuất khỏi nó ở danh sách phía trên trước, rồi xóa tên miền.</translation>
    </message>
    <message id="composer.reply.quoteDroppedInternal">
        <source>Internal notes can only be quoted in another internal note, so the quote was removed.</source>
        <extracomment>Notice: switching from internal note to a public reply removed the quote of an internal note</extracomment>
        <translation>Ghi chú nội bộ chỉ có thể được trích dẫn trong một ghi chú nội bộ khác, nên trích dẫn đã bị gỡ.</translation>
    </message>
    <message id="composer.reply.quotedGone">
        <source>The message you were replying to is no longer here, so the reply won’t quote it.</source>
        <extracomment>Notice: the quoted message was deleted before sending</extracomment>
        <translation>Tin nhắn bạn đang trả lời không còn nữa, nên câu trả lời sẽ không trích dẫn nó.</translation>
    </message>
    <message id="composer.menu.cut">
        <source>Cut</source>
        <extracomment>Composer text field menu: cut the selected text</extracomment>
        <translation>Cắt</translation>
    </message>
    <message id="composer.menu.copy">
        <source>Copy</source>
        <extracomment>Composer text field menu: copy the selected text</extracomment>
        <translation>Sao chép</translation>
    </message>
    <message id="composer.menu.paste">
        <source>Paste</source>
        <extracomment>Composer text field menu: paste text, or attach pasted images</extracomment>
        <translation>Dán</translation>
    </message>
    <message id="composer.menu.selectAll">
        <source>Select All</source>
        <extracomment>Composer text field menu: select the whole text</extracomment>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="Insert emoji">
        <source>Insert emoji</source>
        <translation>Chèn emoji</translation>
    </message>
    <message id="Search emoji">
        <source>Search emoji</source>
        <translation>Tìm emoji</translation>
    </message>
    <message id="Clear search">
        <source>Clear search</source>
        <translation>Xóa tìm kiếm</translation>
    </message>
    <message id="composer.attach.pasteUnreadable">
        <source>Couldn’t read the pasted image. Try copying it again.</source>
        <extracomment>An image pasted into the composer could not be read</extracomment>
        <translation>Không đọc được hình ảnh đã dán. Hãy thử sao chép lại.</translation>
    </message>
    <message id="composer.attach.pastedImage">
        <source>Pasted image</source>
        <extracomment>Placeholder name of an image pasted into the composer, shown until it is ready</extracomment>
        <translation>Hình ảnh đã dán</translation>
    </message>
    <message id="No emoji matches “%1”">
        <source>No emoji matches “%1”</source>
        <extracomment>Shown in the emoji picker when the search finds nothing. %1 = the search text as typed</extracomment>
        <translation>Không có emoji nào khớp với “%1”</translation>
    </message>
    <message id="emoji.category.smileys">
        <source>Smileys</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>Mặt cười</translation>
    </message>
    <message id="emoji.category.gestures">
        <source>Gestures</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>Cử chỉ</translation>
    </message>
    <message id="emoji.category.hearts">
        <source>Hearts</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>Trái tim</translation>
    </message>
    <message id="emoji.category.objects">
        <source>Things</source>
        <extracomment>Emoji picker category (objects)</extracomment>
        <translation>Đồ vật</translation>
    </message>
    <message id="emoji.category.symbols">
        <source>Symbols</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>Ký hiệu</translation>
    </message>
    <message id="media.external.openTitle">
        <source>Open in Browser?</source>
        <extracomment>Confirmation title before opening an external attachment</extracomment>
        <translation>Mở trong trình duyệt?</translation>
    </message>
    <message id="media.external.openConfirm">
        <source>Open</source>
        <extracomment>Confirm button: open the external file</extracomment>
        <translation>Mở</translation>
    </message>
    <message id="This image couldn’t be loaded.">
        <source>This image couldn’t be loaded.</source>
        <extracomment>The image viewer could not load the image</extracomment>
        <translation>Không thể tải hình ảnh này.</translation>
    </message>
    <message id="media.attachment">
        <source>Attachment</source>
        <extracomment>Fallback name of an attachment without a file name</extracomment>
        <translation>Tệp đính kèm</translation>
    </message>
    <message id="media.external.tapToLoad">
        <source>External file · Click to load</source>
        <extracomment>Placeholder for an attachment hosted outside the workspace storage</extracomment>
        <translation>Tệp bên ngoài · Nhấp để tải</translation>
    </message>
    <message id="media.external.source">
        <source>From %1</source>
        <extracomment>Second line on an external attachment card. %1 = host name</extracomment>
        <translation>Từ %1</translation>
    </message>
    <message id="media.external.a11y">
        <source>External file %1 from %2. Click to load.</source>
        <extracomment>Screen-reader label of an external attachment card. %1 = file name, %2 = host name</extracomment>
        <translation>Tệp bên ngoài %1 từ %2. Nhấp để tải.</translation>
    </message>
    <message id="media.external.openMessage">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only open it if you trust this site.</source>
        <extracomment>Confirmation message before opening an external attachment. %1 = full host name</extracomment>
        <translation>Tệp này được lưu trữ trên %1, bên ngoài kho tệp của không gian làm việc của bạn. Chỉ mở nếu bạn tin tưởng trang này.</translation>
    </message>
    <message id="Image attachment %1. Click to view full screen.">
        <source>Image attachment %1. Click to view full screen.</source>
        <extracomment>Screen-reader label of an image in a message. %1 = file name</extracomment>
        <translation>Hình ảnh đính kèm %1. Nhấp để xem toàn màn hình.</translation>
    </message>
    <message id="message.attachment.broken">
        <source>This attachment&apos;s link is broken.</source>
        <extracomment>Attachment URL is missing or invalid</extracomment>
        <translation>Liên kết của tệp đính kèm này bị hỏng.</translation>
    </message>
    <message id="message.file.downloading">
        <source>Downloading…</source>
        <extracomment>File attachment is downloading</extracomment>
        <translation>Đang tải xuống…</translation>
    </message>
    <message id="message.file.downloadFailed">
        <source>Couldn&apos;t download. Click to retry.</source>
        <extracomment>File attachment download failed</extracomment>
        <translation>Không thể tải xuống. Nhấp để thử lại.</translation>
    </message>
    <message id="message.file.noApplication">
        <source>No application opens this kind of file. It is shown in its folder.</source>
        <extracomment>File attachment downloaded, but no application on the computer opens it; its folder was shown</extracomment>
        <translation>Không có ứng dụng nào mở được loại tệp này. Tệp được hiển thị trong thư mục chứa nó.</translation>
    </message>
    <message id="message.file.tapToOpen">
        <source>Click to open</source>
        <extracomment>Subtitle on a file attachment card</extracomment>
        <translation>Nhấp để mở</translation>
    </message>
    <message id="auth.workspaces.signOutFailed">
        <source>Couldn’t sign out of %1. Please try again.</source>
        <extracomment>Alert after signing out of one workspace failed; it stays signed in. %1 is the workspace</extracomment>
        <translation>Không thể đăng xuất khỏi %1. Vui lòng thử lại.</translation>
    </message>
    <message id="composer.attach.pictures">
        <source>Pictures</source>
        <extracomment>Attachment source menu item: pick pictures from the computer&apos;s Pictures folder (use the desktop&apos;s own name of that folder)</extracomment>
        <translation>Ảnh</translation>
    </message>
    <message id="attachments.tray.starting">
        <source>Starting…</source>
        <extracomment>Status line of an attachment whose upload waits for the server before any bytes move</extracomment>
        <translation>Đang bắt đầu…</translation>
    </message>
    <message id="attachments.tray.finishing">
        <source>Finishing…</source>
        <extracomment>Status line of an attachment whose bytes are stored, while the server confirms the upload</extracomment>
        <translation>Đang hoàn tất…</translation>
    </message>
    <message id="attachments.tray.retryUpload">
        <source>Retry uploading %1</source>
        <extracomment>Spoken name of the Retry button of a failed attachment. %1 = file name</extracomment>
        <translation>Thử tải lên lại %1</translation>
    </message>
    <message id="composer.attach.notReady">
        <source>The reply can go once every attachment is ready. Remove any that failed.</source>
        <extracomment>Notice when Return is pressed while an attachment is still uploading or failed</extracomment>
        <translation>Có thể gửi câu trả lời khi mọi tệp đính kèm đã sẵn sàng. Hãy gỡ các tệp bị lỗi.</translation>
    </message>
    <message id="composer.quickReplies.rateLimited">
        <source>The server is getting too many requests. %1</source>
        <extracomment>Quick replies could not load: the server asked for fewer requests (429). %1 = sentence saying how long to wait, counting down; empty once the wait is over</extracomment>
        <translation>Máy chủ đang nhận quá nhiều yêu cầu. %1</translation>
    </message>
    <message id="visitor.section.rating">
        <source>This conversation&apos;s rating</source>
        <extracomment>Visitor profile section: the satisfaction rating of the current conversation</extracomment>
        <translation>Đánh giá của cuộc trò chuyện này</translation>
    </message>
    <message id="settings.notifications.footer">
        <source>Choose which conversations send a push notification to the devices signed in to this account. While this program is open, this computer shows them too, for the workspace you’re in.</source>
        <extracomment>Footer of the Notifications link in Settings. The settings belong to the account; while it runs, this desktop program also shows them as desktop notifications, for the active workspace only.</extracomment>
        <translation>Chọn những cuộc trò chuyện gửi thông báo đẩy đến các thiết bị đã đăng nhập tài khoản này. Khi chương trình này đang mở, máy tính này cũng hiển thị chúng, cho không gian làm việc bạn đang dùng.</translation>
    </message>
    <message id="settings.timePicker.hours">
        <source>%1, hours</source>
        <extracomment>Screen reader: the hour field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1, giờ</translation>
    </message>
    <message id="settings.timePicker.minutes">
        <source>%1, minutes</source>
        <extracomment>Screen reader: the minute field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1, phút</translation>
    </message>
    <message id="error.notOnThisServer">
        <source>This feature isn’t available on this server.</source>
        <extracomment>404 without the server&apos;s error body: the server does not offer what was asked for</extracomment>
        <translation>Tính năng này không khả dụng trên máy chủ này.</translation>
    </message>
    <message id="conversation.header.hintSentences">
        <source>%1. %2</source>
        <extracomment>Screen-reader hint on the conversation header in two sentences: %1 = &quot;Shows visitor details&quot;, %2 = a sentence on who handles the conversation. End %1 as a sentence the way your language does.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message id="composer.reply.mayHaveBeenSent">
        <source>The connection was lost while your reply was being sent, so it may have gone out. Your text stays here until it shows up in the conversation; check before you send it again.</source>
        <extracomment>Alert when the connection dropped after a reply went out, so the server may have it</extracomment>
        <translation>Kết nối bị mất khi đang gửi câu trả lời, nên có thể nó đã được gửi. Văn bản của bạn vẫn ở đây cho đến khi nó xuất hiện trong cuộc hội thoại; hãy kiểm tra trước khi gửi lại.</translation>
    </message>
    <message id="composer.reply.confirmedSent">
        <source>Your reply was sent.</source>
        <extracomment>Toast when a reply whose answer was lost shows up in the conversation after all</extracomment>
        <translation>Đã gửi câu trả lời của bạn.</translation>
    </message>
    <message id="mac.attachment.external.title">
        <source>Download External File?</source>
        <extracomment>Save As: confirmation title before downloading a file hosted outside the workspace</extracomment>
        <translation>Tải xuống tệp bên ngoài?</translation>
    </message>
    <message id="mac.attachment.external.confirm">
        <source>Download</source>
        <extracomment>Save As: confirm downloading the external file</extracomment>
        <translation>Tải xuống</translation>
    </message>
    <message id="mac.attachment.saveAs">
        <source>Save As…</source>
        <extracomment>Message context menu item: download the file attachment and save a copy where the agent chooses</extracomment>
        <translation>Lưu thành…</translation>
    </message>
    <message id="mac.attachment.external.message">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only download it if you trust this site.</source>
        <extracomment>Save As: confirmation message before downloading a file hosted outside the workspace. %1 = host name</extracomment>
        <translation>Tệp này được lưu trữ trên %1, bên ngoài kho tệp của không gian làm việc của bạn. Chỉ tải xuống nếu bạn tin tưởng trang này.</translation>
    </message>
    <message id="mac.attachment.saveFailed">
        <source>Couldn’t download this file. Check your connection and try again.</source>
        <extracomment>Save As: alert after the file could not be downloaded</extracomment>
        <translation>Không thể tải xuống tệp này. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message id="Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.">
        <source>Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.</source>
        <translation>Xóa tài khoản sẽ đăng xuất bạn ở mọi nơi và xóa vĩnh viễn tên cùng địa chỉ email của bạn. Các câu trả lời bạn đã gửi vẫn nằm trong lịch sử trò chuyện của không gian làm việc, không kèm tên bạn.</translation>
    </message>
    <message id="Delete Account">
        <source>Delete Account</source>
        <extracomment>Destructive button that deletes the account</extracomment>
        <translation>Xóa tài khoản</translation>
    </message>
    <message id="Include the version number when you report a problem — it is the only way to tell which build you are running.">
        <source>Include the version number when you report a problem — it is the only way to tell which build you are running.</source>
        <translation>Hãy ghi kèm số phiên bản khi báo cáo sự cố — đó là cách duy nhất để biết bạn đang dùng bản dựng nào.</translation>
    </message>
    <message id="Provided by">
        <source>Provided by</source>
        <translation>Cung cấp bởi</translation>
    </message>
    <message id="You are signed out on every device, and you can’t sign in again.">
        <source>You are signed out on every device, and you can’t sign in again.</source>
        <translation>Bạn bị đăng xuất trên mọi thiết bị và không thể đăng nhập lại.</translation>
    </message>
    <message id="Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.">
        <source>Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.</source>
        <translation>Tên, địa chỉ email và ảnh hồ sơ của bạn bị xóa. Mật khẩu và đăng nhập bằng Google bị ngắt kết nối.</translation>
    </message>
    <message id="Conversations still open and assigned to you go back to the team, so no customer is left waiting.">
        <source>Conversations still open and assigned to you go back to the team, so no customer is left waiting.</source>
        <translation>Các cuộc trò chuyện còn mở được giao cho bạn sẽ trở lại nhóm, để không khách hàng nào phải chờ.</translation>
    </message>
    <message id="Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.">
        <source>Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.</source>
        <translation>Các câu trả lời bạn đã gửi vẫn nằm trong lịch sử trò chuyện của không gian làm việc, và hồ sơ kiểm tra được giữ lại — chúng không còn hiển thị tên hay email của bạn.</translation>
    </message>
    <message id="This can’t be undone. Your administrator can’t restore the account.">
        <source>This can’t be undone. Your administrator can’t restore the account.</source>
        <translation>Không thể hoàn tác thao tác này. Quản trị viên của bạn không thể khôi phục tài khoản.</translation>
    </message>
    <message id="Resend code">
        <source>Resend code</source>
        <translation>Gửi lại mã</translation>
    </message>
    <message id="You will be asked to confirm it’s you before anything is deleted.">
        <source>You will be asked to confirm it’s you before anything is deleted.</source>
        <translation>Bạn sẽ được yêu cầu xác nhận đó là bạn trước khi bất cứ thứ gì bị xóa.</translation>
    </message>
    <message id="What happens">
        <source>What happens</source>
        <translation>Điều gì sẽ xảy ra</translation>
    </message>
    <message id="deleteAccount.intro.ownerNote">
        <source>If you own this workspace, the next step shows what happens to it before anything is deleted.</source>
        <extracomment>Bullet on the first Delete Account screen, shown to everyone</extracomment>
        <translation>Nếu bạn là chủ sở hữu không gian làm việc này, bước tiếp theo sẽ cho biết điều gì xảy ra với nó trước khi bất cứ thứ gì bị xóa.</translation>
    </message>
    <message id="Continue">
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="deleteAccount.owner.choose.header">
        <source>Choose the New Owner</source>
        <translation>Chọn chủ sở hữu mới</translation>
    </message>
    <message id="deleteAccount.owner.choose.footer">
        <source>Only admins and agents can become the owner.</source>
        <translation>Chỉ quản trị viên và nhân viên mới có thể trở thành chủ sở hữu.</translation>
    </message>
    <message id="deleteAccount.owner.transfer.header">
        <source>New Owner</source>
        <translation>Chủ sở hữu mới</translation>
    </message>
    <message id="deleteAccount.owner.transfer.change">
        <source>Choose Someone Else</source>
        <translation>Chọn người khác</translation>
    </message>
    <message id="deleteAccount.owner.workspace.header">
        <source>Your Workspace Will Be Deleted Too</source>
        <translation>Không gian làm việc của bạn cũng sẽ bị xóa</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletData">
        <source>Conversations, contacts, inboxes, quick replies, knowledge, and settings are permanently deleted.</source>
        <translation>Cuộc trò chuyện, liên hệ, hộp thư, trả lời nhanh, kiến thức và cài đặt bị xóa vĩnh viễn.</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletWidget">
        <source>Chat widgets and integrations connected to this workspace stop working.</source>
        <translation>Tiện ích trò chuyện và các tích hợp kết nối với không gian làm việc này sẽ ngừng hoạt động.</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletUndo">
        <source>This can’t be undone, and we can’t restore the workspace.</source>
        <translation>Không thể hoàn tác thao tác này, và chúng tôi không thể khôi phục không gian làm việc.</translation>
    </message>
    <message id="Confirm it’s you">
        <source>Confirm it’s you</source>
        <translation>Xác nhận đó là bạn</translation>
    </message>
    <message id="Current password">
        <source>Current password</source>
        <translation>Mật khẩu hiện tại</translation>
    </message>
    <message id="6-digit code">
        <source>6-digit code</source>
        <translation>Mã 6 chữ số</translation>
    </message>
    <message id="Resend code in %1s">
        <source>Resend code in %1s</source>
        <translation>Gửi lại mã sau %1 giây</translation>
    </message>
    <message id="Can’t delete this account">
        <source>Can’t delete this account</source>
        <translation>Không thể xóa tài khoản này</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertTitle">
        <source>Delete your account and workspace?</source>
        <extracomment>Final confirmation title for a sole workspace owner</extracomment>
        <translation>Xóa tài khoản và không gian làm việc của bạn?</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertTitle">
        <source>Hand over the workspace and delete your account?</source>
        <extracomment>Final confirmation title for a workspace owner who hands over ownership</extracomment>
        <translation>Bàn giao không gian làm việc và xóa tài khoản của bạn?</translation>
    </message>
    <message id="Delete your account?">
        <source>Delete your account?</source>
        <extracomment>Final confirmation title for account deletion</extracomment>
        <translation>Xóa tài khoản của bạn?</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertMessage">
        <source>%1 becomes the owner. You will be signed out everywhere and won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = new owner&apos;s name</extracomment>
        <translation>%1 sẽ trở thành chủ sở hữu. Bạn sẽ bị đăng xuất ở mọi nơi và không thể đăng nhập lại. Không thể hoàn tác thao tác này.</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertMessage">
        <source>“%1” and everything in it will be permanently deleted, and you won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = workspace name</extracomment>
        <translation>“%1” và mọi thứ trong đó sẽ bị xóa vĩnh viễn, và bạn sẽ không thể đăng nhập lại. Không thể hoàn tác thao tác này.</translation>
    </message>
    <message id="This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.">
        <source>This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.</source>
        <extracomment>Final confirmation message for account deletion</extracomment>
        <translation>Không thể hoàn tác thao tác này. Bạn sẽ bị đăng xuất ở mọi nơi và không thể đăng nhập lại.</translation>
    </message>
    <message id="deleteAccount.owner.workspace.button">
        <source>Delete Account and Workspace</source>
        <extracomment>Destructive button for a sole workspace owner</extracomment>
        <translation>Xóa tài khoản và không gian làm việc</translation>
    </message>
    <message id="deleteAccount.footer.password">
        <source>Your password confirms that it’s you — not just someone holding this phone.</source>
        <extracomment>Footer under the password field in account deletion</extracomment>
        <translation>Mật khẩu xác nhận rằng đó là bạn — không chỉ là ai đó đang cầm thiết bị này.</translation>
    </message>
    <message id="deleteAccount.footer.codeSentTo">
        <source>Your account has no password, so we emailed a confirmation code to %1.</source>
        <extracomment>Footer in account deletion. %1 = masked email address</extracomment>
        <translation>Tài khoản của bạn không có mật khẩu, vì vậy chúng tôi đã gửi mã xác nhận qua email đến %1.</translation>
    </message>
    <message id="deleteAccount.footer.codeSent">
        <source>Your account has no password, so we emailed a confirmation code.</source>
        <extracomment>Footer in account deletion when the address is unknown</extracomment>
        <translation>Tài khoản của bạn không có mật khẩu, vì vậy chúng tôi đã gửi mã xác nhận qua email.</translation>
    </message>
    <message id="deleteAccount.footer.expires">
        <source> It expires in %1 minutes.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it. %1 = minutes</extracomment>
        <translation> Mã sẽ hết hạn sau %1 phút.</translation>
    </message>
    <message id="deleteAccount.footer.reused">
        <source> A code was sent moments ago — use that one, it is still valid.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it.</extracomment>
        <translation> Một mã vừa được gửi — hãy dùng mã đó, mã vẫn còn hiệu lực.</translation>
    </message>
    <message id="deleteAccount.owner.choose.explanation">
        <source>You own “%1”. Before your account is deleted, ownership passes to the teammate you choose. They get full control of the workspace, and everything in it stays as it is.</source>
        <extracomment>Explanation above the list of possible new owners. %1 = workspace name</extracomment>
        <translation>Bạn là chủ sở hữu của “%1”. Trước khi tài khoản của bạn bị xóa, quyền sở hữu sẽ chuyển cho đồng đội bạn chọn. Họ sẽ có toàn quyền với không gian làm việc, và mọi thứ trong đó vẫn giữ nguyên.</translation>
    </message>
    <message id="deleteAccount.owner.transfer.bullet">
        <source>%1 becomes the owner of “%2”. Everything else in the workspace stays as it is.</source>
        <extracomment>%1 = new owner&apos;s name, %2 = workspace name</extracomment>
        <translation>%1 sẽ trở thành chủ sở hữu của “%2”. Mọi thứ khác trong không gian làm việc vẫn giữ nguyên.</translation>
    </message>
    <message id="deleteAccount.owner.workspace.explanation">
        <source>You’re the only member of “%1”, so deleting your account also permanently deletes the workspace and everything in it. No one else loses access.</source>
        <extracomment>%1 = workspace name</extracomment>
        <translation>Bạn là thành viên duy nhất của “%1”, nên xóa tài khoản cũng sẽ xóa vĩnh viễn không gian làm việc và mọi thứ trong đó. Không ai khác mất quyền truy cập.</translation>
    </message>
    <message id="deleteAccount.role.admin">
        <source>Admin</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>Quản trị viên</translation>
    </message>
    <message id="deleteAccount.role.agent">
        <source>Agent</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>Nhân viên</translation>
    </message>
    <message id="deleteAccount.blocked.noSuccessor">
        <source>No one else in this workspace can take over as owner, so your account can’t be deleted here. Contact us and we’ll help.</source>
        <extracomment>The other members are all view-only, so no one can become the owner</extracomment>
        <translation>Không ai khác trong không gian làm việc này có thể làm chủ sở hữu, nên không thể xóa tài khoản của bạn tại đây. Hãy liên hệ với chúng tôi để được hỗ trợ.</translation>
    </message>
    <message id="deleteAccount.blocked.needsHelp">
        <source>This workspace needs our help before it can be deleted. Contact us and we’ll take care of it.</source>
        <extracomment>Sole owner cannot delete the workspace in the app yet. Never mention prices, plans, subscriptions, or billing.</extracomment>
        <translation>Không gian làm việc này cần chúng tôi hỗ trợ trước khi có thể xóa. Hãy liên hệ với chúng tôi để được xử lý.</translation>
    </message>
    <message id="deleteAccount.blocked.ownerContact">
        <source>You own this workspace, so this account can’t be deleted from the app right now. Contact us and we’ll help.</source>
        <extracomment>Owner deletion is not available (server not updated). Do not mention the web admin, plans, or billing.</extracomment>
        <translation>Bạn là chủ sở hữu không gian làm việc này, nên hiện chưa thể xóa tài khoản này từ ứng dụng. Hãy liên hệ với chúng tôi để được hỗ trợ.</translation>
    </message>
    <message id="deleteAccount.blocked.platformAdmin">
        <source>Platform administrator accounts can’t be deleted from the app. Contact support.</source>
        <extracomment>Account deletion blocked for platform admins</extracomment>
        <translation>Không thể xóa tài khoản quản trị viên nền tảng từ ứng dụng. Hãy liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message id="deleteAccount.blocked.suspended">
        <source>This account is suspended. Contact support before deleting it.</source>
        <extracomment>Account deletion blocked: account suspended</extracomment>
        <translation>Tài khoản này đang bị tạm ngưng. Hãy liên hệ bộ phận hỗ trợ trước khi xóa.</translation>
    </message>
    <message id="deleteAccount.blocked.impersonation">
        <source>An account can only be deleted by the person signed in to it.</source>
        <extracomment>Account deletion blocked during impersonation</extracomment>
        <translation>Chỉ người đang đăng nhập vào tài khoản mới có thể xóa tài khoản đó.</translation>
    </message>
    <message id="deleteAccount.blocked.alreadyDeleted">
        <source>This account has already been deleted. Sign out to finish.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>Tài khoản này đã bị xóa. Hãy đăng xuất để hoàn tất.</translation>
    </message>
    <message id="deleteAccount.blocked.updateApp">
        <source>This version of the app can’t complete this step for your account. Update the app and try again.</source>
        <extracomment>The server asked for something this app version doesn&apos;t understand. Do not mention the web admin.</extracomment>
        <translation>Phiên bản ứng dụng này không thể hoàn tất bước này cho tài khoản của bạn. Hãy cập nhật ứng dụng và thử lại.</translation>
    </message>
    <message id="deleteAccount.error.tooManyAttempts">
        <source>Too many attempts. Wait a minute and try again.</source>
        <extracomment>Rate limited on account deletion</extracomment>
        <translation>Quá nhiều lần thử. Hãy đợi một phút rồi thử lại.</translation>
    </message>
    <message id="deleteAccount.error.membersChanged">
        <source>The members of this workspace have changed. Review and try again.</source>
        <extracomment>The chosen new owner is no longer available, or someone joined the workspace</extracomment>
        <translation>Thành viên của không gian làm việc này đã thay đổi. Hãy xem lại và thử lại.</translation>
    </message>
    <message id="deleteAccount.error.codeCooldown">
        <source>A code was just sent. Check your email.</source>
        <extracomment>Resend requested too soon</extracomment>
        <translation>Một mã vừa được gửi. Hãy kiểm tra email của bạn.</translation>
    </message>
    <message id="deleteAccount.error.notFromApp">
        <source>This account can’t be deleted from the app. Contact support.</source>
        <extracomment>Account can&apos;t be deleted in the app</extracomment>
        <translation>Không thể xóa tài khoản này từ ứng dụng. Hãy liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message id="deleteAccount.error.alreadyDeleted">
        <source>This account has already been deleted.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>Tài khoản này đã bị xóa.</translation>
    </message>
    <message id="deleteAccount.error.required">
        <source>Enter your password or code to continue.</source>
        <extracomment>Confirmation field is empty</extracomment>
        <translation>Nhập mật khẩu hoặc mã của bạn để tiếp tục.</translation>
    </message>
    <message id="deleteAccount.error.mismatch">
        <source>That didn’t match. Check what you entered and try again.</source>
        <extracomment>Wrong password or code. Must not say which one.</extracomment>
        <translation>Không khớp. Hãy kiểm tra những gì bạn đã nhập và thử lại.</translation>
    </message>
    <message id="Flagged">
        <source>Flagged</source>
        <translation>Đã gắn cờ</translation>
    </message>
    <message id="Status">
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message id="To do">
        <source>To do</source>
        <translation>Cần làm</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="Show all">
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message id="Reopen">
        <source>Reopen</source>
        <translation>Mở lại</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="Flagged message">
        <source>Flagged message</source>
        <translation>Tin nhắn đã gắn cờ</translation>
    </message>
    <message id="Conversation">
        <source>Conversation</source>
        <translation>Cuộc trò chuyện</translation>
    </message>
    <message id="Leave this empty and save to remove the note.">
        <source>Leave this empty and save to remove the note.</source>
        <translation>Để trống và lưu để xóa ghi chú.</translation>
    </message>
    <message id="Period">
        <source>Period</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message id="Team">
        <source>Team</source>
        <translation>Nhóm</translation>
    </message>
    <message id="No activity in this period.">
        <source>No activity in this period.</source>
        <translation>Không có hoạt động trong khoảng thời gian này.</translation>
    </message>
    <message id="AI Assistant">
        <source>AI Assistant</source>
        <translation>Trợ lý AI</translation>
    </message>
    <message id="Ratings given to AI-handled conversations">
        <source>Ratings given to AI-handled conversations</source>
        <translation>Đánh giá cho các cuộc trò chuyện do AI xử lý</translation>
    </message>
    <message id="Replies, response times, and customer ratings for everyone in your workspace.">
        <source>Replies, response times, and customer ratings for everyone in your workspace.</source>
        <translation>Trả lời, thời gian phản hồi và đánh giá của khách hàng cho mọi người trong không gian làm việc.</translation>
    </message>
    <message id="Team stats">
        <source>Team stats</source>
        <translation>Thống kê nhóm</translation>
    </message>
    <message id="saved.byline.flaggedBy">
        <source>Flagged by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who flagged the message</extracomment>
        <translation>Gắn cờ bởi %1</translation>
    </message>
    <message id="saved.byline.doneBy">
        <source>Done by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who completed the item</extracomment>
        <translation>Hoàn tất bởi %1</translation>
    </message>
    <message id="saved.byline.done">
        <source>Done</source>
        <extracomment>Flagged list byline when the completer is unknown</extracomment>
        <translation>Đã xong</translation>
    </message>
    <message id="mac.saved.empty.all">
        <source>No flagged messages yet.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (All filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>Chưa có tin nhắn nào được gắn cờ.
Nhấp chuột phải vào một tin nhắn trong cuộc trò chuyện để gắn cờ.</translation>
    </message>
    <message id="mac.saved.empty.todo">
        <source>Nothing to follow up on.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (To do filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>Không có gì cần theo dõi.
Nhấp chuột phải vào một tin nhắn trong cuộc trò chuyện để gắn cờ.</translation>
    </message>
    <message id="saved.empty.done">
        <source>No completed items yet.</source>
        <extracomment>Flagged list empty state (Done filter)</extracomment>
        <translation>Chưa có mục nào hoàn tất.</translation>
    </message>
    <message id="teamStats.period.week">
        <source>7d</source>
        <extracomment>Team stats period picker: last 7 days (keep it short)</extracomment>
        <translation>7 ng</translation>
    </message>
    <message id="teamStats.period.month">
        <source>30d</source>
        <extracomment>Team stats period picker: last 30 days (keep it short)</extracomment>
        <translation>30 ng</translation>
    </message>
    <message id="teamStats.period.quarter">
        <source>90d</source>
        <extracomment>Team stats period picker: last 90 days (keep it short)</extracomment>
        <translation>90 ng</translation>
    </message>
    <message id="teamStats.period.year">
        <source>1y</source>
        <extracomment>Team stats period picker: last year (keep it short)</extracomment>
        <translation>1 năm</translation>
    </message>
    <message id="teamStats.memberLine">
        <source>%1 replies · %2 resolved · FRT %3</source>
        <extracomment>Team stats row. %1 = replies count, %2 = resolved count, %3 = median first response time (FRT)</extracomment>
        <translation>%1 trả lời · %2 đã giải quyết · PH đầu %3</translation>
    </message>
    <message id="teamStats.a11yRating">
        <source>Average rating %1 from %2 ratings</source>
        <extracomment>Screen reader. %1 = average rating (e.g. 4.6), %2 = number of ratings</extracomment>
        <translation>Đánh giá trung bình %1 từ %2 lượt đánh giá</translation>
    </message>
    <message id="teamStats.a11yNoRatings">
        <source>No ratings yet</source>
        <extracomment>Screen reader: no ratings</extracomment>
        <translation>Chưa có đánh giá</translation>
    </message>
    <message id="teamStats.avgRatingCount">
        <source>Avg. rating (%1)</source>
        <extracomment>Team stats tile: average customer rating. %1 = number of ratings</extracomment>
        <translation>Đánh giá TB (%1)</translation>
    </message>
    <message id="teamStats.avgRating">
        <source>Avg. rating</source>
        <extracomment>Team stats tile: average customer rating</extracomment>
        <translation>Đánh giá TB</translation>
    </message>
    <message id="Last %1 days">
        <source>Last %1 days</source>
        <translation>%1 ngày qua</translation>
    </message>
    <message id="teamStats.frtWindowNote">
        <source>First response is measured over the last %1 days.</source>
        <extracomment>Team stats footnote shown for the 1-year period: the first-response time only covers the last N days (the server caps it at 90). %1 = number of days</extracomment>
        <translation>Phản hồi đầu tiên được đo trong %1 ngày qua.</translation>
    </message>
    <message id="mac.report.updated">
        <source>Updated %1. Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer. %1 is the date and time the numbers were generated. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>Cập nhật lúc %1. Nhấn Ctrl+R để làm mới.</translation>
    </message>
    <message id="mac.report.refreshHint">
        <source>Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer when there is no timestamp. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>Nhấn Ctrl+R để làm mới.</translation>
    </message>
    <message id="teamStats.replies">
        <source>Replies</source>
        <extracomment>Team stats tile: number of agent replies</extracomment>
        <translation>Trả lời</translation>
    </message>
    <message id="teamStats.firstResponse">
        <source>First response (median)</source>
        <extracomment>Team stats tile: median first response time</extracomment>
        <translation>Phản hồi đầu (trung vị)</translation>
    </message>
    <message id="teamStats.avgResolve">
        <source>Avg. time to resolve</source>
        <extracomment>Team stats tile: average time to resolve</extracomment>
        <translation>Thời gian giải quyết TB</translation>
    </message>
    <message id="media.video.pause">
        <source>Pause video</source>
        <extracomment>Screen-reader label of the pause button of the video player</extracomment>
        <translation>Tạm dừng video</translation>
    </message>
    <message id="media.video.play">
        <source>Play video</source>
        <extracomment>Screen-reader label of the play button of the video player</extracomment>
        <translation>Phát video</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <extracomment>Generic close button</extracomment>
        <translation>Đóng</translation>
    </message>
    <message id="message.video.unsupported">
        <source>This video can&apos;t be played in the app.</source>
        <extracomment>A video whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>Không thể phát video này trong ứng dụng.</translation>
    </message>
    <message id="common.openInBrowser">
        <source>Open in Browser</source>
        <extracomment>Button that opens an attachment or link in the browser</extracomment>
        <translation>Mở trong trình duyệt</translation>
    </message>
    <message id="media.audio.unavailableWhileDictating">
        <source>Unavailable while dictating</source>
        <extracomment>Voice message playback is disabled during dictation</extracomment>
        <translation>Không khả dụng khi đang đọc chính tả</translation>
    </message>
    <message id="message.audio.playbackFailed">
        <source>Couldn&apos;t play. Click play to retry.</source>
        <extracomment>Voice message playback failed</extracomment>
        <translation>Không phát được. Nhấp phát để thử lại.</translation>
    </message>
    <message id="message.audio.pause">
        <source>Pause voice message</source>
        <extracomment>Screen-reader label of the pause button on a voice message</extracomment>
        <translation>Tạm dừng tin nhắn thoại</translation>
    </message>
    <message id="message.audio.play">
        <source>Play voice message</source>
        <extracomment>Screen-reader label of the play button on a voice message</extracomment>
        <translation>Phát tin nhắn thoại</translation>
    </message>
    <message id="media.audio.unavailableWhileDictatingA11y">
        <source>Voice messages can’t be played while you’re dictating. Stop dictation first.</source>
        <extracomment>Screen-reader explanation on the play button of a voice message while dictating</extracomment>
        <translation>Không thể phát tin nhắn thoại khi bạn đang đọc chính tả. Hãy dừng đọc chính tả trước.</translation>
    </message>
    <message id="message.audio.unsupported">
        <source>This audio can&apos;t be played in the app.</source>
        <extracomment>A voice message whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>Không thể phát âm thanh này trong ứng dụng.</translation>
    </message>
    <message id="message.transcript.label">
        <source>Transcript</source>
        <extracomment>Label before the transcript of a voice message, read by screen readers</extracomment>
        <translation>Bản ghi</translation>
    </message>
    <message id="message.transcript.pending">
        <source>Transcribing…</source>
        <extracomment>A voice message&apos;s transcript is being made</extracomment>
        <translation>Đang chép lời…</translation>
    </message>
    <message id="message.ai.typing">
        <source>AI is typing…</source>
        <extracomment>Shown while the AI reply is streaming in</extracomment>
        <translation>AI đang soạn…</translation>
    </message>
    <message id="aiTrace.tools.ok">
        <source>OK</source>
        <extracomment>AI trace: a tool call succeeded</extracomment>
        <translation>Thành công</translation>
    </message>
    <message id="aiTrace.tools.failed">
        <source>Failed</source>
        <extracomment>AI trace: a tool call failed</extracomment>
        <translation>Thất bại</translation>
    </message>
    <message id="aiTrace.title">
        <source>AI trace</source>
        <extracomment>Title of the sheet showing how an AI reply was produced</extracomment>
        <translation>Dấu vết AI</translation>
    </message>
    <message id="aiTrace.unavailable">
        <source>No trace was recorded for this reply.</source>
        <extracomment>AI trace sheet: this AI reply has no trace (e.g. older replies)</extracomment>
        <translation>Không có dấu vết nào được ghi cho câu trả lời này.</translation>
    </message>
    <message id="aiTrace.notFound">
        <source>Couldn’t find this reply in the recent messages, so its trace can’t be shown. It may have been deleted — or try again in a moment.</source>
        <extracomment>AI trace sheet: the reply could not be located when fetching its trace (different from &apos;no trace recorded&apos;)</extracomment>
        <translation>Không tìm thấy câu trả lời này trong các tin nhắn gần đây nên không thể hiển thị dấu vết. Có thể nó đã bị xóa — hoặc hãy thử lại sau giây lát.</translation>
    </message>
    <message id="aiTrace.loading">
        <source>Loading trace…</source>
        <extracomment>AI trace sheet: fetching the trace from the server</extracomment>
        <translation>Đang tải dấu vết…</translation>
    </message>
    <message id="message.meta.trace">
        <source>Trace</source>
        <extracomment>Small link under an AI reply that opens how the AI produced it (same as the web inbox &apos;Trace&apos;)</extracomment>
        <translation>Dấu vết</translation>
    </message>
    <message id="aiTrace.menuItem">
        <source>View AI trace</source>
        <extracomment>Long-press menu item on an AI reply: shows how the reply was produced</extracomment>
        <translation>Xem dấu vết AI</translation>
    </message>
    <message id="message.ai.streamingA11y">
        <source>AI Assistant is writing a reply</source>
        <extracomment>Screen reader label while the AI reply is streaming</extracomment>
        <translation>Trợ lý AI đang viết câu trả lời</translation>
    </message>
    <message id="aiTrace.retrieval.skippedSmallTalk">
        <source>Skipped — small talk</source>
        <extracomment>AI trace: knowledge base not searched because the message was small talk</extracomment>
        <translation>Bỏ qua — trò chuyện xã giao</translation>
    </message>
    <message id="aiTrace.retrieval.skippedRagDisabled">
        <source>Skipped — knowledge base off</source>
        <extracomment>AI trace: knowledge base not searched because it is turned off</extracomment>
        <translation>Bỏ qua — cơ sở kiến thức đang tắt</translation>
    </message>
    <message id="aiTrace.retrieval.skippedNoQuery">
        <source>Skipped — nothing to search</source>
        <extracomment>AI trace: knowledge base not searched because there was no question text</extracomment>
        <translation>Bỏ qua — không có gì để tìm</translation>
    </message>
    <message id="aiTrace.retrieval.keyword">
        <source>Keyword fallback</source>
        <extracomment>AI trace: knowledge base searched by keywords because vector search was unavailable</extracomment>
        <translation>Tìm theo từ khóa (dự phòng)</translation>
    </message>
    <message id="aiTrace.retrieval.embedding">
        <source>Vector search</source>
        <extracomment>AI trace: knowledge base searched by vector similarity</extracomment>
        <translation>Tìm kiếm vector</translation>
    </message>
    <message id="aiTrace.refusal.retrievalUnavailable">
        <source>Could not search the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base could not be searched</extracomment>
        <translation>Không thể tìm trong cơ sở kiến thức</translation>
    </message>
    <message id="aiTrace.refusal.noKnowledge">
        <source>No evidence in the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base had nothing relevant</extracomment>
        <translation>Không có bằng chứng trong cơ sở kiến thức</translation>
    </message>
    <message id="aiTrace.refusal.handedOff">
        <source>refused, handed to a human</source>
        <extracomment>AI trace: the AI refused and handed the conversation to a human</extracomment>
        <translation>đã từ chối, chuyển cho nhân viên</translation>
    </message>
    <message id="aiTrace.refusal.noHandoff">
        <source>refused, handoff is off for this workspace</source>
        <extracomment>AI trace: the AI refused; handoff to humans is turned off</extracomment>
        <translation>đã từ chối, không gian này tắt chuyển giao</translation>
    </message>
    <message id="aiTrace.handoff.byRefusal">
        <source>forced by the refusal rule</source>
        <extracomment>AI trace: handoff was forced because the AI had no evidence</extracomment>
        <translation>bắt buộc theo quy tắc từ chối</translation>
    </message>
    <message id="aiTrace.handoff.byModel">
        <source>decided by the model</source>
        <extracomment>AI trace: the model itself decided to hand off</extracomment>
        <translation>do mô hình quyết định</translation>
    </message>
    <message id="aiTrace.handoff.customerRequest">
        <source>Visitor asked for a human</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>Khách yêu cầu gặp nhân viên</translation>
    </message>
    <message id="aiTrace.handoff.missingKnowledge">
        <source>No knowledge to answer</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>Không có kiến thức để trả lời</translation>
    </message>
    <message id="aiTrace.handoff.unsupportedRequest">
        <source>AI cannot perform this</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>AI không thể thực hiện</translation>
    </message>
    <message id="aiTrace.handoff.policyRestriction">
        <source>Policy restriction</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>Hạn chế theo chính sách</translation>
    </message>
    <message id="aiTrace.handoff.toolFailure">
        <source>Tool or provider failure</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>Lỗi công cụ hoặc nhà cung cấp</translation>
    </message>
    <message id="aiTrace.handoff.pendingClarification">
        <source>Needs a human to keep asking</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>Cần nhân viên hỏi thêm</translation>
    </message>
    <message id="aiTrace.handoff.usageLimit">
        <source>AI usage limit reached</source>
        <extracomment>AI trace handoff reason. Must not mention prices, plans, quotas or purchases.</extracomment>
        <translation>Đã đạt giới hạn sử dụng AI</translation>
    </message>
    <message id="aiTrace.handoff.unspecified">
        <source>Not stated</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>Không nêu rõ</translation>
    </message>
    <message id="aiTrace.omitted">
        <source>+%1 more not recorded</source>
        <extracomment>AI trace: more entries existed but were not stored. %1 = count</extracomment>
        <translation>+%1 mục khác không được ghi</translation>
    </message>
    <message id="aiTrace.mode.none">
        <source>No lookup needed</source>
        <extracomment>AI trace: the question did not need a knowledge base lookup</extracomment>
        <translation>Không cần tra cứu</translation>
    </message>
    <message id="aiTrace.mode.required">
        <source>Product fact — evidence required</source>
        <extracomment>AI trace: the question is about a product fact and must be backed by the knowledge base</extracomment>
        <translation>Thông tin sản phẩm — bắt buộc có bằng chứng</translation>
    </message>
    <message id="aiTrace.mode.optional">
        <source>Optional evidence</source>
        <extracomment>AI trace: knowledge base evidence is optional for this question</extracomment>
        <translation>Bằng chứng không bắt buộc</translation>
    </message>
    <message id="aiTrace.retrieval.passages">
        <source>%1 passages</source>
        <extracomment>AI trace: number of knowledge base passages that were used. %1 = count</extracomment>
        <translation>%1 đoạn</translation>
    </message>
    <message id="aiTrace.retrieval.failed">
        <source>Retrieval failed</source>
        <extracomment>AI trace: the knowledge base search failed</extracomment>
        <translation>Tìm kiếm thất bại</translation>
    </message>
    <message id="aiTrace.retrieval.empty">
        <source>No match</source>
        <extracomment>AI trace: the knowledge base search found nothing</extracomment>
        <translation>Không có kết quả</translation>
    </message>
    <message id="aiTrace.source.fallback">
        <source>Static fallback</source>
        <extracomment>AI trace: a fixed fallback text was sent instead of calling the model</extracomment>
        <translation>Nội dung dự phòng cố định</translation>
    </message>
    <message id="aiTrace.source.refusal">
        <source>Not called (refused)</source>
        <extracomment>AI trace: the model was not called because the AI refused</extracomment>
        <translation>Không gọi (từ chối)</translation>
    </message>
    <message id="aiTrace.source.llm">
        <source>LLM</source>
        <extracomment>AI trace: a language model wrote the reply</extracomment>
        <translation>LLM</translation>
    </message>
    <message id="aiTrace.quality.retries">
        <source>rewritten %1 times</source>
        <extracomment>AI trace: the draft was rewritten by the quality check. %1 = count</extracomment>
        <translation>viết lại %1 lần</translation>
    </message>
    <message id="aiTrace.quality.fallbackUsed">
        <source>safe fallback used</source>
        <extracomment>AI trace: a safe fallback wording replaced the draft</extracomment>
        <translation>đã dùng nội dung an toàn thay thế</translation>
    </message>
    <message id="aiTrace.quality.clean">
        <source>passed first time</source>
        <extracomment>AI trace: the draft passed the quality check without rewrites</extracomment>
        <translation>đạt ngay lần đầu</translation>
    </message>
    <message id="aiTrace.step.classify">
        <source>Classify</source>
        <extracomment>AI trace step</extracomment>
        <translation>Phân loại</translation>
    </message>
    <message id="aiTrace.step.retrieve">
        <source>Retrieve</source>
        <extracomment>AI trace step</extracomment>
        <translation>Truy xuất</translation>
    </message>
    <message id="aiTrace.step.toolCall">
        <source>Call tools</source>
        <extracomment>AI trace step</extracomment>
        <translation>Gọi công cụ</translation>
    </message>
    <message id="aiTrace.step.refuse">
        <source>Refuse</source>
        <extracomment>AI trace step</extracomment>
        <translation>Từ chối</translation>
    </message>
    <message id="aiTrace.step.generate">
        <source>Generate</source>
        <extracomment>AI trace step</extracomment>
        <translation>Tạo</translation>
    </message>
    <message id="aiTrace.step.qualityRetry">
        <source>Retry</source>
        <extracomment>AI trace step: draft rewritten</extracomment>
        <translation>Thử lại</translation>
    </message>
    <message id="aiTrace.step.qualityFallback">
        <source>Safe fallback</source>
        <extracomment>AI trace step: safe fallback wording used</extracomment>
        <translation>Dự phòng an toàn</translation>
    </message>
    <message id="aiTrace.step.handoff">
        <source>Hand off</source>
        <extracomment>AI trace step</extracomment>
        <translation>Chuyển giao</translation>
    </message>
    <message id="aiTrace.duration.ms">
        <source>%1 ms</source>
        <extracomment>AI trace: how long a tool call took. %1 = milliseconds, already formatted (e.g. 1,250)</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message id="aiTrace.tokens.value">
        <source>in %1 · out %2</source>
        <extracomment>AI trace: token usage. %1 = input tokens, %2 = output tokens</extracomment>
        <translation>vào %1 · ra %2</translation>
    </message>
    <message id="aiTrace.vision.sent">
        <source>%1/%2 sent</source>
        <extracomment>AI trace: images sent to the model. %1 = sent, %2 = attachments</extracomment>
        <translation>đã gửi %1/%2</translation>
    </message>
    <message id="aiTrace.vision.degraded">
        <source>retried without images</source>
        <extracomment>AI trace: sending images failed, retried without them</extracomment>
        <translation>đã thử lại không kèm ảnh</translation>
    </message>
    <message id="aiTrace.vision.offPlatform">
        <source>off platform-wide</source>
        <extracomment>AI trace: image reading is turned off for the whole platform</extracomment>
        <translation>tắt trên toàn nền tảng</translation>
    </message>
    <message id="aiTrace.vision.offTenant">
        <source>off for this workspace</source>
        <extracomment>AI trace: image reading is turned off for this workspace</extracomment>
        <translation>tắt cho không gian làm việc này</translation>
    </message>
    <message id="aiTrace.vision.offModel">
        <source>model has no vision</source>
        <extracomment>AI trace: the model cannot read images</extracomment>
        <translation>mô hình không đọc được ảnh</translation>
    </message>
    <message id="aiTrace.intro">
        <source>How this AI reply was produced</source>
        <extracomment>Header above the overview in the AI trace sheet</extracomment>
        <translation>Cách AI tạo ra câu trả lời này</translation>
    </message>
    <message id="aiTrace.row.knowledgeMode">
        <source>Knowledge need</source>
        <extracomment>AI trace row label: how much evidence the question needed</extracomment>
        <translation>Nhu cầu kiến thức</translation>
    </message>
    <message id="aiTrace.row.retrieval">
        <source>Retrieval</source>
        <extracomment>AI trace row label: knowledge base search</extracomment>
        <translation>Truy xuất</translation>
    </message>
    <message id="aiTrace.row.model">
        <source>Model</source>
        <extracomment>AI trace row label: the language model used</extracomment>
        <translation>Mô hình</translation>
    </message>
    <message id="aiTrace.row.quality">
        <source>Quality gate</source>
        <extracomment>AI trace row label: whether the draft passed the quality check</extracomment>
        <translation>Kiểm tra chất lượng</translation>
    </message>
    <message id="aiTrace.row.refusal">
        <source>Refused</source>
        <extracomment>AI trace row label: the AI refused to answer</extracomment>
        <translation>Đã từ chối</translation>
    </message>
    <message id="aiTrace.row.handoff">
        <source>Handoff</source>
        <extracomment>AI trace row label: the conversation was handed to a human</extracomment>
        <translation>Chuyển giao</translation>
    </message>
    <message id="aiTrace.section.citations">
        <source>Knowledge cited</source>
        <extracomment>AI trace section: knowledge base documents the reply was based on</extracomment>
        <translation>Kiến thức được trích dẫn</translation>
    </message>
    <message id="aiTrace.row.query">
        <source>Search query</source>
        <extracomment>AI trace row label: the text used to search the knowledge base</extracomment>
        <translation>Truy vấn tìm kiếm</translation>
    </message>
    <message id="aiTrace.citations.none">
        <source>Nothing was cited for this reply.</source>
        <extracomment>AI trace: the knowledge base was searched but nothing was cited</extracomment>
        <translation>Không có trích dẫn nào cho câu trả lời này.</translation>
    </message>
    <message id="aiTrace.section.tools">
        <source>Tool calls</source>
        <extracomment>AI trace section: tools the AI called while answering</extracomment>
        <translation>Lệnh gọi công cụ</translation>
    </message>
    <message id="aiTrace.tools.none">
        <source>No tool calls</source>
        <extracomment>AI trace: the AI did not call any tools</extracomment>
        <translation>Không gọi công cụ nào</translation>
    </message>
    <message id="aiTrace.section.details">
        <source>Details</source>
        <extracomment>AI trace section: technical details</extracomment>
        <translation>Chi tiết</translation>
    </message>
    <message id="aiTrace.row.tokens">
        <source>Tokens</source>
        <extracomment>AI trace row label: token usage</extracomment>
        <translation>Token</translation>
    </message>
    <message id="aiTrace.row.supportState">
        <source>Detected state</source>
        <extracomment>AI trace row label: the support state the classifier detected</extracomment>
        <translation>Trạng thái phát hiện</translation>
    </message>
    <message id="aiTrace.row.vision">
        <source>Images</source>
        <extracomment>AI trace row label: whether images were sent to the model</extracomment>
        <translation>Hình ảnh</translation>
    </message>
    <message id="aiTrace.retrieval.cacheHit">
        <source>embedding cached</source>
        <extracomment>AI trace: the search embedding came from cache</extracomment>
        <translation>embedding từ bộ nhớ đệm</translation>
    </message>
    <message id="aiTrace.section.steps">
        <source>Steps</source>
        <extracomment>AI trace section: pipeline steps</extracomment>
        <translation>Các bước</translation>
    </message>
    <message id="aiConsent.dictation.title">
        <source>Dictation</source>
        <extracomment>Third-party AI notice: heading of the dictation (voice to text) row</extracomment>
        <translation>Đọc chính tả</translation>
    </message>
    <message id="aiConsent.translation.title">
        <source>Translate</source>
        <extracomment>Third-party AI notice: heading of the translation row</extracomment>
        <translation>Dịch</translation>
    </message>
    <message id="aiConsent.dictation.body">
        <source>When you click the microphone, your voice recording is sent to OpenAI to turn it into text. Kestrio doesn’t keep the recording.</source>
        <extracomment>Third-party AI notice: what dictation sends and to whom</extracomment>
        <translation>Khi bạn nhấp vào micrô, bản ghi âm giọng nói của bạn được gửi đến OpenAI để chuyển thành văn bản. Kestrio không lưu bản ghi âm.</translation>
    </message>
    <message id="aiConsent.translation.body">
        <source>When you click Translate, the message or draft you chose is sent to OpenAI to translate it. It may include your customer’s name or other details.</source>
        <extracomment>Third-party AI notice: what translation sends and to whom</extracomment>
        <translation>Khi bạn nhấp vào Dịch, tin nhắn hoặc bản nháp bạn chọn được gửi đến OpenAI để dịch. Nội dung có thể bao gồm tên khách hàng của bạn hoặc các thông tin khác.</translation>
    </message>
    <message id="aiConsent.retention">
        <source>OpenAI may keep this content for a limited time to prevent abuse. You can turn this off anytime in Settings › AI Features.</source>
        <extracomment>Third-party AI notice: retention and how to withdraw consent. Use the app&apos;s own names for Settings and AI Features.</extracomment>
        <translation>OpenAI có thể lưu nội dung này trong một thời gian giới hạn để ngăn chặn lạm dụng. Bạn có thể tắt bất cứ lúc nào trong Cài đặt › Tính năng AI.</translation>
    </message>
    <message id="aiConsent.otherDomain">
        <source>If you use a workspace on a domain you connected, Dictation and Translate go to that domain instead, and its operator decides which AI service is used.</source>
        <extracomment>Third-party AI notice and Settings › AI Features: what happens on a domain the user connected (Connect Domain) instead of the default Kestrio domain. Use the app&apos;s own words for “domain you connected”, Dictation and Translate.</extracomment>
        <translation>Nếu bạn dùng không gian làm việc trên một miền bạn đã kết nối, Đọc chính tả và Dịch sẽ được gửi đến miền đó, và nhà vận hành miền quyết định dùng dịch vụ AI nào.</translation>
    </message>
    <message id="aiConsent.privacyLink">
        <source>Privacy details</source>
        <extracomment>Link on the third-party AI notice that opens the app privacy page</extracomment>
        <translation>Chi tiết quyền riêng tư</translation>
    </message>
    <message id="aiConsent.title">
        <source>Dictation and Translate use OpenAI</source>
        <extracomment>Title of the one-time notice shown before the first dictation or translation. OpenAI is a company name, do not translate.</extracomment>
        <translation>Đọc chính tả và Dịch sử dụng OpenAI</translation>
    </message>
    <message id="aiConsent.intro">
        <source>To turn your voice into text and to translate messages, Kestrio sends content to OpenAI, a third-party AI service. Nothing is sent until you agree.</source>
        <extracomment>Intro paragraph of the third-party AI notice</extracomment>
        <translation>Để chuyển giọng nói của bạn thành văn bản và dịch tin nhắn, Kestrio gửi nội dung đến OpenAI, một dịch vụ AI của bên thứ ba. Không có gì được gửi cho đến khi bạn đồng ý.</translation>
    </message>
    <message id="aiConsent.agree">
        <source>Agree and Continue</source>
        <extracomment>Button on the third-party AI notice: give consent and continue with dictation / translation</extracomment>
        <translation>Đồng ý và tiếp tục</translation>
    </message>
    <message id="aiConsent.decline">
        <source>Not Now</source>
        <extracomment>Button on the third-party AI notice: don&apos;t send anything</extracomment>
        <translation>Để sau</translation>
    </message>
    <message id="message.translate.panelLabel">
        <source>Translation</source>
        <extracomment>Small heading above the translated text shown under a message</extracomment>
        <translation>Bản dịch</translation>
    </message>
    <message id="aiFeatures.settings.rowFooter">
        <source>Dictation and Translate use OpenAI, a third-party AI service.</source>
        <extracomment>Footer under the AI Features row on the Settings screen</extracomment>
        <translation>Đọc chính tả và Dịch sử dụng OpenAI, một dịch vụ AI của bên thứ ba.</translation>
    </message>
    <message id="aiFeatures.settings.title">
        <source>AI Features</source>
        <extracomment>Settings row and page title for third-party AI consent (dictation and translation)</extracomment>
        <translation>Tính năng AI</translation>
    </message>
    <message id="aiFeatures.settings.on">
        <source>On</source>
        <extracomment>Settings › AI Features row value when consent is given</extracomment>
        <translation>Bật</translation>
    </message>
    <message id="aiFeatures.settings.off">
        <source>Off</source>
        <extracomment>Settings › AI Features row value when consent is not given</extracomment>
        <translation>Tắt</translation>
    </message>
    <message id="aiFeatures.settings.footerOn">
        <source>When you use Dictation or Translate, content is sent to OpenAI. Turn this off to withdraw your consent.</source>
        <extracomment>Settings › AI Features footer while consent is given</extracomment>
        <translation>Khi bạn dùng Đọc chính tả hoặc Dịch, nội dung được gửi đến OpenAI. Tắt tùy chọn này để rút lại sự đồng ý của bạn.</translation>
    </message>
    <message id="aiFeatures.settings.footerOff">
        <source>Nothing is sent to OpenAI. The next time you use Dictation or Translate, Kestrio will ask you first.</source>
        <extracomment>Settings › AI Features footer while consent is not given</extracomment>
        <translation>Không có gì được gửi đến OpenAI. Lần tới khi bạn dùng Đọc chính tả hoặc Dịch, Kestrio sẽ hỏi bạn trước.</translation>
    </message>
    <message id="aiFeatures.settings.toggle">
        <source>Allow Dictation and Translate</source>
        <extracomment>Settings › AI Features: switch that gives or withdraws consent</extracomment>
        <translation>Cho phép Đọc chính tả và Dịch</translation>
    </message>
    <message id="aiFeatures.settings.whatIsSent">
        <source>What’s sent</source>
        <extracomment>Settings › AI Features: section header above the dictation / translation explanations</extracomment>
        <translation>Nội dung được gửi</translation>
    </message>
    <message id="message.translate.action">
        <source>Translate</source>
        <extracomment>Message context menu item: translate this incoming message</extracomment>
        <translation>Dịch</translation>
    </message>
    <message id="message.translate.hideTranslation">
        <source>Hide translation</source>
        <extracomment>Collapse the translation shown under a message (button under the bubble and context menu item)</extracomment>
        <translation>Ẩn bản dịch</translation>
    </message>
    <message id="message.translate.showTranslation">
        <source>Show translation</source>
        <extracomment>Switch a message to its translation</extracomment>
        <translation>Hiện bản dịch</translation>
    </message>
    <message id="message.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Incoming message translation in progress</extracomment>
        <translation>Đang dịch…</translation>
    </message>
    <message id="message.translate.retryShort">
        <source>Translation failed — retry</source>
        <extracomment>Small red button under a message after translating it failed; clicking it retries</extracomment>
        <translation>Dịch thất bại — thử lại</translation>
    </message>
    <message id="message.translate.sameLanguage">
        <source>This message is already in your language.</source>
        <extracomment>Translation not needed: message is already in the app language</extracomment>
        <translation>Tin nhắn này đã ở ngôn ngữ của bạn.</translation>
    </message>
    <message id="composer.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Draft translation in progress</extracomment>
        <translation>Đang dịch…</translation>
    </message>
    <message id="composer.translate.button">
        <source>Translate</source>
        <extracomment>Composer button that translates the draft into the customer&apos;s language</extracomment>
        <translation>Dịch</translation>
    </message>
    <message id="composer.translate.chooseA11y">
        <source>Translate draft, choose a language</source>
        <extracomment>Spoken name of the Translate menu when the customer&apos;s language is unknown</extracomment>
        <translation>Dịch bản nháp, chọn ngôn ngữ</translation>
    </message>
    <message id="composer.translate.menuTitle">
        <source>Translate reply into</source>
        <extracomment>Title of the menu that picks which language the draft is translated into</extracomment>
        <translation>Dịch trả lời sang</translation>
    </message>
    <message id="composer.translate.undo">
        <source>Undo translation</source>
        <extracomment>Button that restores the draft text from before translation</extracomment>
        <translation>Hoàn tác bản dịch</translation>
    </message>
    <message id="composer.translate.undoHint">
        <source>Puts back the text you wrote before translating.</source>
        <extracomment>Hint of the Undo translation button</extracomment>
        <translation>Khôi phục văn bản bạn đã viết trước khi dịch.</translation>
    </message>
    <message id="dictation.error.unavailable">
        <source>Voice dictation isn’t available here.</source>
        <extracomment>Dictation unavailable for another reason</extracomment>
        <translation>Không thể dùng nhập bằng giọng nói ở đây.</translation>
    </message>
    <message id="neutral.dictationTurnedOff">
        <source>Voice dictation is turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>Dictation disabled by the workspace</extracomment>
        <translation>Nhập bằng giọng nói đã bị tắt cho không gian làm việc này. Hãy hỏi quản trị viên.</translation>
    </message>
    <message id="dictation.error.rateLimitedSeconds">
        <source>Too many dictation requests. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>Quá nhiều yêu cầu nhập bằng giọng nói. Hãy thử lại sau %1 giây.</translation>
    </message>
    <message id="dictation.error.rateLimited">
        <source>Too many dictation requests. Please wait a moment and try again.</source>
        <extracomment>Dictation rate limited</extracomment>
        <translation>Quá nhiều yêu cầu nhập bằng giọng nói. Vui lòng đợi một lát rồi thử lại.</translation>
    </message>
    <message id="dictation.error.upstreamRetryable">
        <source>Transcription failed: %1 Please try again.</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>Chuyển thành văn bản thất bại: %1 Vui lòng thử lại.</translation>
    </message>
    <message id="dictation.error.upstream">
        <source>Transcription failed: %1</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>Chuyển thành văn bản thất bại: %1</translation>
    </message>
    <message id="dictation.error.unsupportedAudio">
        <source>The server didn’t accept this recording format. Please report this to your technical team.</source>
        <extracomment>Server rejected the audio format</extracomment>
        <translation>Máy chủ không chấp nhận định dạng ghi âm này. Vui lòng báo cho nhóm kỹ thuật của bạn.</translation>
    </message>
    <message id="dictation.error.tooLong">
        <source>That recording is too long to transcribe. Keep it under two minutes.</source>
        <extracomment>Dictation recording too long</extracomment>
        <translation>Bản ghi quá dài để chuyển thành văn bản. Hãy giữ dưới hai phút.</translation>
    </message>
    <message id="mac.dictation.permissionDenied">
        <source>No microphone is available. Connect one, or turn on an input in your desktop’s sound settings.</source>
        <extracomment>No microphone to record from: none is connected, or the desktop&apos;s sound settings turned the input off</extracomment>
        <translation>Không có micrô nào. Hãy cắm micrô hoặc bật một đầu vào trong cài đặt âm thanh của máy tính.</translation>
    </message>
    <message id="dictation.error.tooShort">
        <source>That recording was too short. Click the microphone, speak, then click the square to stop.</source>
        <extracomment>Dictation recording too short</extracomment>
        <translation>Bản ghi quá ngắn. Nhấp vào micrô, nói, rồi nhấp vào ô vuông để dừng.</translation>
    </message>
    <message id="dictation.error.noSpeech">
        <source>No speech was recognized. Try again a little closer to the microphone.</source>
        <extracomment>Dictation returned an empty transcript</extracomment>
        <translation>Không nhận ra lời nói nào. Hãy thử lại gần micrô hơn một chút.</translation>
    </message>
    <message id="dictation.error.recordingFailed">
        <source>Couldn’t start recording. Check that no other app is using the microphone, then try again.</source>
        <extracomment>Audio recorder failed to start</extracomment>
        <translation>Không thể bắt đầu ghi âm. Hãy kiểm tra xem có ứng dụng nào khác đang dùng micrô không, rồi thử lại.</translation>
    </message>
    <message id="dictation.a11y.idle">
        <source>Dictate a reply</source>
        <extracomment>Spoken name of the dictation (microphone) button</extracomment>
        <translation>Đọc để soạn trả lời</translation>
    </message>
    <message id="dictation.a11y.recording">
        <source>Stop recording, %1 seconds so far</source>
        <extracomment>Spoken name of the dictation button while recording. %1 = seconds recorded</extracomment>
        <translation>Dừng ghi âm, đã ghi %1 giây</translation>
    </message>
    <message id="dictation.a11y.transcribing">
        <source>Transcribing</source>
        <extracomment>Spoken name of the dictation button while the recording is transcribed</extracomment>
        <translation>Đang chuyển thành văn bản</translation>
    </message>
    <message id="composer.translate.emptyDraft">
        <source>Write your reply first, then click Translate.</source>
        <extracomment>Clicked Translate with an empty draft</extracomment>
        <translation>Hãy viết trả lời trước, rồi nhấp Dịch.</translation>
    </message>
    <message id="composer.translate.contextFailed">
        <source>Couldn’t check translation for this conversation. Please try again.</source>
        <extracomment>Could not load whether draft translation is available for this conversation</extracomment>
        <translation>Không thể kiểm tra tính năng dịch cho cuộc hội thoại này. Vui lòng thử lại.</translation>
    </message>
    <message id="composer.translate.chooseLanguageFirst">
        <source>Choose a language to translate into first.</source>
        <extracomment>Clicked Translate before any target language is known or chosen</extracomment>
        <translation>Hãy chọn ngôn ngữ cần dịch sang trước.</translation>
    </message>
    <message id="composer.translate.draftChanged">
        <source>You edited the draft while it was being translated, so the translation wasn’t applied. Click Translate again.</source>
        <extracomment>Draft changed during translation</extracomment>
        <translation>Bạn đã sửa bản nháp trong lúc dịch nên bản dịch không được áp dụng. Hãy nhấp Dịch lần nữa.</translation>
    </message>
    <message id="composer.translate.rateLimited">
        <source>Too many translations in a short time. Wait a minute and try again.</source>
        <extracomment>Draft translation rate limited</extracomment>
        <translation>Quá nhiều lượt dịch trong thời gian ngắn. Hãy đợi một phút rồi thử lại.</translation>
    </message>
    <message id="neutral.translationUnavailableNow">
        <source>Translation isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>Draft translation temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>Hiện không thể dùng tính năng dịch cho không gian làm việc của bạn. Hãy hỏi quản trị viên.</translation>
    </message>
    <message id="composer.translate.failed">
        <source>Couldn’t translate right now. Please try again.</source>
        <extracomment>Draft translation failed</extracomment>
        <translation>Không thể dịch lúc này. Vui lòng thử lại.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name></name>
    <message id="error.offline">
        <source>No internet connection. Check your connection and try again.</source>
        <extracomment>Network error: device is offline</extracomment>
        <translation>沒有網際網路連線。請檢查連線後再試一次。</translation>
    </message>
    <message id="error.timedOut">
        <source>The request timed out. Please try again.</source>
        <extracomment>Network error: request timed out</extracomment>
        <translation>要求逾時。請再試一次。</translation>
    </message>
    <message id="error.network">
        <source>Something went wrong with the network. Please try again.</source>
        <extracomment>Generic network error</extracomment>
        <translation>網路發生問題。請再試一次。</translation>
    </message>
    <message id="error.validationField">
        <source>Invalid %1: %2</source>
        <extracomment>400 on a specific field. First %1 = field name (from the server), second %2 = server message</extracomment>
        <translation>%1 無效：%2</translation>
    </message>
    <message id="neutral.featureNotEnabled">
        <source>This feature isn&apos;t enabled for your workspace. Ask your workspace admin.</source>
        <extracomment>A feature is not enabled for the workspace. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>你的工作區未啟用此功能。請洽詢工作區管理員。</translation>
    </message>
    <message id="neutral.featureUnavailableNow">
        <source>This feature isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>A feature is temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>你的工作區目前無法使用此功能。請洽詢工作區管理員。</translation>
    </message>
    <message id="neutral.aiUnavailable">
        <source>AI replies aren’t available for this workspace right now. Ask your workspace admin.</source>
        <extracomment>AI handling cannot be resumed. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>此工作區目前無法使用 AI 回覆。請洽詢工作區管理員。</translation>
    </message>
    <message id="error.generic">
        <source>Something went wrong. Please try again.</source>
        <extracomment>Generic error</extracomment>
        <translation>發生問題。請再試一次。</translation>
    </message>
    <message id="auth.storage.unreadable">
        <source>Your saved accounts can’t be read, so you can’t sign in. Unlock your keyring, then try again.</source>
        <extracomment>Sign-in screen, when the saved accounts cannot be read from the system keyring</extracomment>
        <translation>無法讀取已儲存的帳戶，因此無法登入。請解鎖金鑰圈後再試一次。</translation>
    </message>
    <message id="neutral.permissionDenied">
        <source>You don’t have permission to do that.</source>
        <extracomment>Generic 403 without a feature gate</extracomment>
        <translation>你沒有執行此操作的權限。</translation>
    </message>
    <message id="error.wait.later">
        <source>Please try again later.</source>
        <extracomment>No retry time known</extracomment>
        <translation>請稍後再試。</translation>
    </message>
    <message id="error.wait.seconds">
        <source>Try again in %1 seconds.</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>請在 %1 秒後再試一次。</translation>
    </message>
    <message id="error.wait.minutesSeconds">
        <source>Try again in %1 minutes %2 seconds.</source>
        <extracomment>First %1 = minutes, second %2 = seconds</extracomment>
        <translation>請在 %1 分 %2 秒後再試一次。</translation>
    </message>
    <message id="error.wait.minutes">
        <source>Try again in %1 minutes.</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>請在 %1 分鐘後再試一次。</translation>
    </message>
    <message id="error.decoding">
        <source>The app couldn’t read the server’s response and may need an update. Please report this to your technical team.</source>
        <extracomment>The server response could not be decoded</extracomment>
        <translation>應用程式無法讀取伺服器的回應，可能需要更新。請將此問題回報給你的技術團隊。</translation>
    </message>
    <message id="error.accountLocked">
        <source>Too many failed sign-in attempts, so this account is temporarily locked. %1</source>
        <extracomment>Account locked. %1 = sentence saying how long to wait</extracomment>
        <translation>登入失敗次數過多，此帳戶已暫時鎖定。%1</translation>
    </message>
    <message id="error.ipRateLimited">
        <source>Too many attempts from this device. %1</source>
        <extracomment>Rate limited. %1 = sentence saying how long to wait</extracomment>
        <translation>此裝置的嘗試次數過多。%1</translation>
    </message>
    <message id="error.sessionExpired">
        <source>Your session has expired. Please sign in again.</source>
        <extracomment>Session expired</extracomment>
        <translation>你的工作階段已過期。請重新登入。</translation>
    </message>
    <message id="error.notFound">
        <source>This couldn’t be found — it may have been deleted.</source>
        <extracomment>404</extracomment>
        <translation>找不到此項目，可能已被刪除。</translation>
    </message>
    <message id="error.conflict">
        <source>Someone else just updated this conversation. Refresh and try again.</source>
        <extracomment>409 conflict</extracomment>
        <translation>其他人剛剛更新了此對話。請重新整理後再試一次。</translation>
    </message>
    <message id="error.server">
        <source>The server is temporarily unavailable. Please try again shortly.</source>
        <extracomment>5xx</extracomment>
        <translation>伺服器暫時無法使用。請稍後再試。</translation>
    </message>
    <message id="error.unexpected">
        <source>Something went wrong (HTTP %1).</source>
        <extracomment>Unexpected HTTP status. %1 = status code</extracomment>
        <translation>發生問題 (HTTP %1)。</translation>
    </message>
    <message id="error.invalidCredentials">
        <source>Incorrect email or password.</source>
        <extracomment>Sign-in failed. Must not reveal whether the email exists.</extracomment>
        <translation>電子郵件或密碼不正確。</translation>
    </message>
    <message id="error.passwordLoginUnavailable.setPassword">
        <source>This account doesn’t have a password yet. Click “Forgot password?” to set one, then sign in here.</source>
        <extracomment>Password sign-in failed because the account (created with Google) has no password. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>此帳戶尚未設定密碼。請按一下「忘記密碼？」設定密碼，然後在此登入。</translation>
    </message>
    <message id="error.roleNotAllowed">
        <source>This account’s role can’t use the support app. Ask your workspace admin for access.</source>
        <extracomment>The account role is not allowed to use the app</extracomment>
        <translation>此帳戶的角色無法使用客服應用程式。請向工作區管理員申請存取權。</translation>
    </message>
    <message id="auth.workspaceAmbiguous">
        <source>This email belongs to more than one workspace. Enter the workspace ID on the sign-in screen and try again.</source>
        <extracomment>Fallback when the account belongs to several workspaces</extracomment>
        <translation>此電子郵件屬於多個工作區。請在登入畫面輸入工作區 ID 後再試一次。</translation>
    </message>
    <message id="error.emailLoginDisabled.tryLater">
        <source>Email and password sign-in is turned off right now, so you can’t sign in to the app. Please try again later.</source>
        <extracomment>Email/password sign-in is temporarily disabled for everyone. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>電子郵件和密碼登入目前已關閉，因此你無法登入應用程式。請稍後再試。</translation>
    </message>
    <message id="error.oauthDisabled">
        <source>This workspace has turned off Google sign-in. Use your email and password instead.</source>
        <extracomment>Google sign-in disabled by the workspace</extracomment>
        <translation>此工作區已關閉 Google 登入。請改用電子郵件和密碼登入。</translation>
    </message>
    <message id="error.aiConsentRequired">
        <source>Dictation and Translate are off. Turn them on in Settings › AI Features.</source>
        <extracomment>Shown if a dictation / translation request was blocked because the user hasn&apos;t agreed to the third-party AI notice</extracomment>
        <translation>聽寫和翻譯已關閉。請在「設定 › AI 功能」中開啟。</translation>
    </message>
    <message id="status.open">
        <source>Open</source>
        <extracomment>Conversation status</extracomment>
        <translation>開放</translation>
    </message>
    <message id="status.pending">
        <source>Pending</source>
        <extracomment>Conversation status</extracomment>
        <translation>待定</translation>
    </message>
    <message id="status.resolved">
        <source>Resolved</source>
        <extracomment>Conversation status</extracomment>
        <translation>已解決</translation>
    </message>
    <message id="status.snoozed">
        <source>Snoozed</source>
        <extracomment>Conversation status</extracomment>
        <translation>已延後</translation>
    </message>
    <message id="systemEvent.updated">
        <source>Conversation updated</source>
        <extracomment>Fallback text for a system event the app can&apos;t read</extracomment>
        <translation>對話已更新</translation>
    </message>
    <message id="systemEvent.agentJoinedAnonymous">
        <source>An agent joined the conversation</source>
        <extracomment>System event without agent name</extracomment>
        <translation>一位客服人員加入了對話</translation>
    </message>
    <message id="systemEvent.agentJoined">
        <source>%1 joined the conversation</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>%1 加入了對話</translation>
    </message>
    <message id="systemEvent.agentTransferredAnonymous">
        <source>Conversation transferred to another agent</source>
        <extracomment>System event without agent name</extracomment>
        <translation>對話已轉給另一位客服人員</translation>
    </message>
    <message id="systemEvent.agentTransferred">
        <source>Conversation transferred to %1</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>對話已轉給 %1</translation>
    </message>
    <message id="time.yesterday">
        <source>Yesterday</source>
        <extracomment>Inbox timestamp for a message from yesterday</extracomment>
        <translation>昨天</translation>
    </message>
    <message id="menu.app">
        <source>Kestrio</source>
        <translation>Kestrio</translation>
    </message>
    <message id="mac.menu.settings">
        <source>Settings…</source>
        <extracomment>Menu command, shortcut Ctrl+,</extracomment>
        <translation>設定…</translation>
    </message>
    <message id="mac.menu.quit">
        <source>Quit Kestrio</source>
        <extracomment>Menu command that ends the program, shortcut Ctrl+Q</extracomment>
        <translation>結束 Kestrio</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="mac.menu.searchConversations">
        <source>Search Conversations</source>
        <extracomment>Menu command, shortcut Ctrl+F</extracomment>
        <translation>搜尋對話</translation>
    </message>
    <message id="menu.view">
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message id="mac.menu.refresh">
        <source>Refresh</source>
        <extracomment>Menu command, shortcut Ctrl+R</extracomment>
        <translation>重新整理</translation>
    </message>
    <message id="mac.menu.conversation">
        <source>Conversation</source>
        <translation>對話</translation>
    </message>
    <message id="mac.menu.reply">
        <source>Reply</source>
        <extracomment>Menu command, shortcut Shift+Ctrl+R</extracomment>
        <translation>回覆</translation>
    </message>
    <message id="mac.menu.sendReply">
        <source>Send Reply</source>
        <extracomment>Menu command, shortcut Ctrl+Return</extracomment>
        <translation>傳送回覆</translation>
    </message>
    <message id="mac.menu.nextConversation">
        <source>Next Conversation</source>
        <extracomment>Menu command, shortcut Alt+Down</extracomment>
        <translation>下一個對話</translation>
    </message>
    <message id="mac.menu.previousConversation">
        <source>Previous Conversation</source>
        <extracomment>Menu command, shortcut Alt+Up</extracomment>
        <translation>上一個對話</translation>
    </message>
    <message id="menu.help">
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message id="Contact Support">
        <source>Contact Support</source>
        <translation>聯絡支援團隊</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message id="Terms of Service">
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message id="auth.workspaces.expired">
        <source>Your sign-in to %1 has expired. Sign in to it again to switch back.</source>
        <extracomment>Switching failed because that workspace&apos;s sign-in expired. %1 = workspace name</extracomment>
        <translation>你在 %1 的登入已過期。請重新登入該工作區後再切換回去。</translation>
    </message>
    <message id="auth.workspaces.signedOutInactive">
        <source>Your sign-in to %1 has expired. Add it again in Settings to keep getting its notifications.</source>
        <extracomment>Background check found that other workspaces&apos; sign-in expired. %1 = workspace name(s), comma separated</extracomment>
        <translation>你在 %1 的登入已過期。請在設定中重新新增，以繼續接收其通知。</translation>
    </message>
    <message id="auth.workspaces.accountDeletedSwitched">
        <source>Your account in %1 was deleted. You’re now in %2.</source>
        <extracomment>After deleting the account in one workspace, the app moved to another. %1 = workspace where the account was deleted, %2 = workspace now shown</extracomment>
        <translation>你在 %1 的帳戶已被刪除。你現在位於 %2。</translation>
    </message>
    <message id="auth.workspaces.expiredSwitched">
        <source>Your sign-in to %1 has expired, so you’ve been switched to %2.</source>
        <extracomment>The current workspace&apos;s sign-in expired; the app moved to another one. %1 = expired workspace, %2 = workspace now shown</extracomment>
        <translation>你在 %1 的登入已過期，已為你切換到 %2。</translation>
    </message>
    <message id="auth.workspaces.signOutOne.title">
        <source>Sign out of %1?</source>
        <extracomment>Confirm signing out of one workspace. %1 = workspace name</extracomment>
        <translation>要登出 %1 嗎？</translation>
    </message>
    <message id="auth.workspaces.header">
        <source>Workspaces</source>
        <extracomment>Header of the signed-in workspaces in Settings</extracomment>
        <translation>工作區</translation>
    </message>
    <message id="auth.server.workspaceOnServer">
        <source>%1 (%2)</source>
        <extracomment>A workspace and the domain (server) it is on. %1 = workspace name, %2 = domain name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="auth.server.caption">
        <source>Domain: %1</source>
        <extracomment>Caption under an account row or a sign-in form. %1 = domain name</extracomment>
        <translation>網域：%1</translation>
    </message>
    <message id="auth.server.link.confirmNamed">
        <source>Connect domain “%1” (%2)?</source>
        <extracomment>Asked when a link offers a domain with a name. %1 = name from the link, %2 = domain</extracomment>
        <translation>要連接網域「%1」(%2) 嗎？</translation>
    </message>
    <message id="auth.server.link.confirm">
        <source>Connect domain %1?</source>
        <extracomment>Asked when a link offers a domain. %1 = domain</extracomment>
        <translation>要連接網域 %1 嗎？</translation>
    </message>
    <message id="auth.server.link.connected">
        <source>Domain “%1” connected. To sign in to it, choose it from the Domain menu.</source>
        <extracomment>After a link&apos;s domain was connected. %1 = the domain&apos;s name and address</extracomment>
        <translation>網域「%1」已連接。若要登入，請在「網域」選單中選擇它。</translation>
    </message>
    <message id="auth.server.error.insecure">
        <source>Only secure (https) addresses are supported.</source>
        <extracomment>A typed server address used plain http</extracomment>
        <translation>僅支援安全的 (https) 位址。</translation>
    </message>
    <message id="auth.server.error.invalid">
        <source>That isn’t a valid domain. Check it and try again.</source>
        <extracomment>A typed server address could not be used</extracomment>
        <translation>這不是有效的網域。請檢查後再試一次。</translation>
    </message>
    <message id="auth.server.remove.title">
        <source>Remove “%1”?</source>
        <extracomment>Title of the confirmation before removing a domain. %1 = domain name</extracomment>
        <translation>要移除「%1」嗎？</translation>
    </message>
    <message id="auth.server.inUse.title">
        <source>“%1” is still in use</source>
        <extracomment>Title shown instead of removing a domain that a signed-in workspace still uses. %1 = domain name</extracomment>
        <translation>「%1」仍在使用中</translation>
    </message>
    <message id="auth.workspaceField.needed">
        <source>This email belongs to more than one workspace. Enter the workspace ID your admin gave you, then click Sign In again.</source>
        <extracomment>Sign-in needs a workspace ID</extracomment>
        <translation>此電子郵件屬於多個工作區。請輸入管理員提供的工作區 ID，然後再按一次「登入」。</translation>
    </message>
    <message id="auth.invalidCredentialsOrWorkspace">
        <source>Incorrect email, password, or workspace ID.</source>
        <extracomment>Sign-in failed with a workspace ID filled in. Must not reveal which part is wrong.</extracomment>
        <translation>電子郵件、密碼或工作區 ID 不正確。</translation>
    </message>
    <message id="Sign in with your workspace account">
        <source>Sign in with your workspace account</source>
        <extracomment>Subtitle of the sign-in screen</extracomment>
        <translation>使用你的工作區帳戶登入</translation>
    </message>
    <message id="auth.storage.retry">
        <source>Try Again</source>
        <extracomment>Button under the message that the saved accounts cannot be read; reads them again</extracomment>
        <translation>再試一次</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <extracomment>Placeholder of an e-mail field</extracomment>
        <translation>電子郵件</translation>
    </message>
    <message id="Password">
        <source>Password</source>
        <extracomment>Placeholder of the password field</extracomment>
        <translation>密碼</translation>
    </message>
    <message id="auth.server.setPassword">
        <source>Set a Password</source>
        <extracomment>Button under the message of an account without a password</extracomment>
        <translation>設定密碼</translation>
    </message>
    <message id="Sign In">
        <source>Sign In</source>
        <extracomment>Button that signs in</extracomment>
        <translation>登入</translation>
    </message>
    <message id="Forgot password?">
        <source>Forgot password?</source>
        <extracomment>Button that opens the password reset sheet</extracomment>
        <translation>忘記密碼？</translation>
    </message>
    <message id="auth.workspaceField.placeholder">
        <source>Workspace</source>
        <extracomment>Placeholder of the workspace ID field on the sign-in screen</extracomment>
        <translation>工作區</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <extracomment>Cancel button
----------
Generic cancel button</extracomment>
        <translation>取消</translation>
    </message>
    <message id="auth.workspacePicker.title">
        <source>Choose a Workspace</source>
        <extracomment>Title of the workspace picker</extracomment>
        <translation>選擇工作區</translation>
    </message>
    <message id="auth.workspacePicker.message">
        <source>This email belongs to more than one workspace. Choose the one you want to open.</source>
        <extracomment>Header of the workspace picker</extracomment>
        <translation>此電子郵件屬於多個工作區。請選擇要開啟的工作區。</translation>
    </message>
    <message id="auth.workspacePicker.lastUsed">
        <source>Last used</source>
        <extracomment>Tag on the workspace the agent last signed in to</extracomment>
        <translation>上次使用</translation>
    </message>
    <message id="auth.server.label">
        <source>Domain</source>
        <extracomment>Label of the domain menu</extracomment>
        <translation>網域</translation>
    </message>
    <message id="auth.server.connect.option">
        <source>Connect Domain…</source>
        <extracomment>Menu item that opens the connect-domain sheet</extracomment>
        <translation>連接網域…</translation>
    </message>
    <message id="auth.server.connect.title">
        <source>Connect Domain</source>
        <extracomment>Title of the connect-domain sheet</extracomment>
        <translation>連接網域</translation>
    </message>
    <message id="auth.server.connect.checking">
        <source>Checking domain…</source>
        <extracomment>Accessibility label of the spinner while a domain is checked</extracomment>
        <translation>正在檢查網域…</translation>
    </message>
    <message id="auth.server.connect.confirm">
        <source>Connect</source>
        <extracomment>Button that connects the domain</extracomment>
        <translation>連接</translation>
    </message>
    <message id="auth.server.link.caution">
        <source>Only connect it if you trust where this link came from.</source>
        <extracomment>Caution under the question of an add-server link</extracomment>
        <translation>請僅在信任此連結來源時連接。</translation>
    </message>
    <message id="auth.server.connect.domainPlaceholder">
        <source>e.g. help.example.com</source>
        <extracomment>Placeholder of the domain field. Do not translate the example domain.</extracomment>
        <translation>例如 help.example.com</translation>
    </message>
    <message id="auth.server.connect.nameLabel">
        <source>Name</source>
        <extracomment>Label of the domain&apos;s name field</extracomment>
        <translation>名稱</translation>
    </message>
    <message id="auth.server.connect.namePlaceholder">
        <source>Optional</source>
        <extracomment>Placeholder of the domain&apos;s name field</extracomment>
        <translation>選填</translation>
    </message>
    <message id="auth.server.connect.footer">
        <source>Enter the domain your workspace admin gave you, or paste a link to it. The name is only shown on this device.</source>
        <extracomment>Footer under the domain fields</extracomment>
        <translation>輸入工作區管理員提供的網域，或貼上指向它的連結。名稱只會顯示在此裝置上。</translation>
    </message>
    <message id="Forgot Password">
        <source>Forgot Password</source>
        <extracomment>Title of the password reset sheet</extracomment>
        <translation>忘記密碼</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Button that closes the password reset sheet
----------
Closes the image viewer</extracomment>
        <translation>完成</translation>
    </message>
    <message id="Enter the email address you use to sign in. We’ll send you a link to set a new password.">
        <source>Enter the email address you use to sign in. We’ll send you a link to set a new password.</source>
        <extracomment>Header of the password reset form</extracomment>
        <translation>輸入你用來登入的電子郵件地址。我們會寄送一個設定新密碼的連結給你。</translation>
    </message>
    <message id="Send Reset Link">
        <source>Send Reset Link</source>
        <extracomment>Button that asks the server to mail a password reset link</extracomment>
        <translation>寄送重設連結</translation>
    </message>
    <message id="Check your email">
        <source>Check your email</source>
        <extracomment>Header after a password reset link was requested</extracomment>
        <translation>請查看你的電子郵件</translation>
    </message>
    <message id="Next steps">
        <source>Next steps</source>
        <extracomment>Title of the steps after a password reset link was requested</extracomment>
        <translation>後續步驟</translation>
    </message>
    <message id="Choose a new password there.">
        <source>Choose a new password there.</source>
        <extracomment>Password reset, step 2</extracomment>
        <translation>在該處設定新密碼。</translation>
    </message>
    <message id="Come back to this app and sign in with the new password.">
        <source>Come back to this app and sign in with the new password.</source>
        <extracomment>Password reset, step 3</extracomment>
        <translation>回到此應用程式，並使用新密碼登入。</translation>
    </message>
    <message id="If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.">
        <source>If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.</source>
        <extracomment>Note after a password reset link was requested</extracomment>
        <translation>如果你的電子郵件用於多個工作區，郵件會為每個工作區列出個別連結。請使用你要登入之工作區的連結。</translation>
    </message>
    <message id="Use a different email">
        <source>Use a different email</source>
        <extracomment>Button back to the password reset form</extracomment>
        <translation>使用其他電子郵件</translation>
    </message>
    <message id="If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.">
        <source>If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.</source>
        <extracomment>Note on the password reset sheet. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>如果你的帳戶是以 Google 建立的，目前還沒有密碼。請照樣寄送連結，用它設定密碼，然後在此登入。</translation>
    </message>
    <message id="login.legal.prefix">
        <source>By signing in, you agree to our </source>
        <extracomment>Legal notice, part 1 of 5. Keep the trailing space in languages that put spaces between words.</extracomment>
        <translation>登入即表示你同意我們的</translation>
    </message>
    <message id="login.legal.terms">
        <source>Terms of Service</source>
        <extracomment>Legal notice, part 2 of 5: link to the Terms of Service</extracomment>
        <translation>服務條款</translation>
    </message>
    <message id="login.legal.and">
        <source> and </source>
        <extracomment>Legal notice, part 3 of 5. Keep both spaces in languages that use spaces.</extracomment>
        <translation>和</translation>
    </message>
    <message id="login.legal.privacy">
        <source>Privacy Policy</source>
        <extracomment>Legal notice, part 4 of 5: link to the Privacy Policy</extracomment>
        <translation>隱私權政策</translation>
    </message>
    <message id="login.legal.suffix">
        <source>.</source>
        <extracomment>Legal notice, part 5 of 5: the end of the sentence</extracomment>
        <translation>。</translation>
    </message>
    <message id="auth.server.defaultOption">
        <source>Kestrio (Default)</source>
        <extracomment>The built-in domain in the Domain menu. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>Kestrio（預設）</translation>
    </message>
    <message id="passwordReset.confirmation">
        <source>If an account exists for %1, we’ve sent a password reset link to that address.</source>
        <extracomment>Shown after requesting a reset. MUST stay conditional so it never reveals whether the account exists. %1 = email entered</extracomment>
        <translation>如果 %1 有對應的帳戶，我們已將密碼重設連結寄到該地址。</translation>
    </message>
    <message id="passwordReset.rateLimited">
        <source>Too many requests. Please wait a moment and try again.</source>
        <extracomment>Password reset rate limited, wait time unknown</extracomment>
        <translation>要求過多。請稍候片刻再試一次。</translation>
    </message>
    <message id="passwordReset.rateLimitedMinute">
        <source>Too many requests. Please try again in about a minute.</source>
        <extracomment>Password reset rate limited for about a minute</extracomment>
        <translation>要求過多。請在大約一分鐘後再試一次。</translation>
    </message>
    <message id="passwordReset.rateLimitedMinutes">
        <source>Too many requests. Please try again in about %1 minutes.</source>
        <extracomment>Password reset rate limited. %1 = minutes (always 2 or more)</extracomment>
        <translation>要求過多。請在大約 %1 分鐘後再試一次。</translation>
    </message>
    <message id="passwordReset.invalidToken">
        <source>This reset link is no longer valid. Request a new one.</source>
        <extracomment>Reset link invalid, expired or used</extracomment>
        <translation>此重設連結已失效。請重新申請。</translation>
    </message>
    <message id="auth.server.error.default">
        <source>That’s the default domain. Choose “Kestrio (Default)” instead.</source>
        <extracomment>The typed address is the built-in domain. The quoted text must match auth.server.defaultOption (the built-in entry of the Domain menu) exactly.</extracomment>
        <translation>這是預設網域。請改為選擇「Kestrio（預設）」。</translation>
    </message>
    <message id="auth.server.error.unreachable">
        <source>Couldn’t connect to this domain. Check it and your internet connection, then try again.</source>
        <extracomment>The domain did not answer</extracomment>
        <translation>無法連接到此網域。請檢查網域和網際網路連線後再試一次。</translation>
    </message>
    <message id="auth.server.error.passwordLoginDisabled">
        <source>This domain doesn’t allow signing in to the app with an email and password.</source>
        <extracomment>The domain refuses password sign-in in the app</extracomment>
        <translation>此網域不允許以電子郵件和密碼登入應用程式。</translation>
    </message>
    <message id="auth.server.error.reservedName">
        <source>This name can’t include “Kestrio”. Choose a different name, or leave it empty to use the domain.</source>
        <extracomment>The domain&apos;s name reads as the product&apos;s own domain. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>名稱中不能包含「Kestrio」。請改用其他名稱，或留空以使用網域。</translation>
    </message>
    <message id="conversation.pin.limit">
        <source>You can pin up to %1 conversations. Unpin one to make room.</source>
        <extracomment>%1 = maximum number of pinned conversations</extracomment>
        <translation>最多可以釘選 %1 個對話。請取消釘選一個以騰出空間。</translation>
    </message>
    <message id="conversation.pin.limitUnknown">
        <source>You&apos;ve pinned as many conversations as you can. Unpin one to make room.</source>
        <extracomment>Pin limit reached, limit unknown</extracomment>
        <translation>釘選的對話已達上限。請取消釘選一個以騰出空間。</translation>
    </message>
    <message id="inbox.filter.everyone">
        <source>Everyone</source>
        <extracomment>Assignment filter: conversations assigned to anyone</extracomment>
        <translation>所有人</translation>
    </message>
    <message id="inbox.filter.assignedToMe">
        <source>Assigned to me</source>
        <extracomment>Assignment filter</extracomment>
        <translation>指派給我</translation>
    </message>
    <message id="inbox.filter.unassigned">
        <source>Unassigned</source>
        <extracomment>Assignment filter: conversations with no assignee</extracomment>
        <translation>未指派</translation>
    </message>
    <message id="inbox.filter.all">
        <source>All</source>
        <extracomment>Status filter chip: all statuses</extracomment>
        <translation>全部</translation>
    </message>
    <message id="conversation.history.loading">
        <source>Loading earlier messages</source>
        <extracomment>Shown while older messages load</extracomment>
        <translation>正在載入較早的訊息</translation>
    </message>
    <message id="conversation.history.beginning">
        <source>Beginning of conversation</source>
        <extracomment>Marker at the top of a conversation when there are no older messages</extracomment>
        <translation>對話開始</translation>
    </message>
    <message id="conversation.history.failed">
        <source>Couldn&apos;t load earlier messages.</source>
        <extracomment>Older messages failed to load</extracomment>
        <translation>無法載入較早的訊息。</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <extracomment>Generic retry button</extracomment>
        <translation>重試</translation>
    </message>
    <message id="conversation.typingIndicator">
        <source>Visitor is typing</source>
        <extracomment>What a screen reader says for the dots shown while the visitor types</extracomment>
        <translation>訪客正在輸入</translation>
    </message>
    <message id="notice.dismiss">
        <source>Dismiss</source>
        <extracomment>Screen-reader name of the button that closes a notice</extracomment>
        <translation>關閉</translation>
    </message>
    <message id="conversation.focus.tooOld">
        <source>That message is older than the 50 most recent ones shown here.</source>
        <extracomment>Jumping to a flagged message that is not among the loaded recent messages</extracomment>
        <translation>該訊息早於此處顯示的最近 50 則訊息。</translation>
    </message>
    <message id="message.dateDivider.today">
        <source>Today</source>
        <extracomment>Date divider in the conversation for messages sent today</extracomment>
        <translation>今天</translation>
    </message>
    <message id="Copy message">
        <source>Copy message</source>
        <extracomment>Context-menu item that copies a message&apos;s text</extracomment>
        <translation>複製訊息</translation>
    </message>
    <message id="moderation.report.menu">
        <source>Report</source>
        <extracomment>Long-press menu on a visitor message: submenu to report it (reasons follow)</extracomment>
        <translation>檢舉</translation>
    </message>
    <message id="Delete message">
        <source>Delete message</source>
        <extracomment>Context-menu item that deletes a message for everyone</extracomment>
        <translation>刪除訊息</translation>
    </message>
    <message id="composer.internalNote.toggle">
        <source>Internal note</source>
        <extracomment>Composer chip that switches between a public reply and an internal note</extracomment>
        <translation>內部備註</translation>
    </message>
    <message id="composer.placeholder.internalNote">
        <source>Write an internal note…</source>
        <extracomment>Composer placeholder in internal note mode</extracomment>
        <translation>撰寫內部備註…</translation>
    </message>
    <message id="composer.placeholder.reply">
        <source>Write a reply…</source>
        <extracomment>Composer placeholder</extracomment>
        <translation>撰寫回覆…</translation>
    </message>
    <message id="composer.internalNote.banner">
        <source>Internal note — the customer won’t see this</source>
        <extracomment>Shown inside the composer while internal note mode is on</extracomment>
        <translation>內部備註 — 客戶看不到</translation>
    </message>
    <message id="composer.send">
        <source>Send</source>
        <extracomment>Spoken name of the composer&apos;s send button</extracomment>
        <translation>傳送</translation>
    </message>
    <message id="Inbox">
        <source>Inbox</source>
        <translation>收件匣</translation>
    </message>
    <message id="Assigned to">
        <source>Assigned to</source>
        <translation>指派給</translation>
    </message>
    <message id="Clear filters">
        <source>Clear filters</source>
        <translation>清除篩選條件</translation>
    </message>
    <message id="Search name, email, or message">
        <source>Search name, email, or message</source>
        <translation>搜尋姓名、電子郵件或訊息</translation>
    </message>
    <message id="conversation.pin.pin">
        <source>Pin</source>
        <extracomment>Pin a conversation to the top of the inbox</extracomment>
        <translation>釘選</translation>
    </message>
    <message id="conversation.pin.unpin">
        <source>Unpin</source>
        <extracomment>Unpin a conversation</extracomment>
        <translation>取消釘選</translation>
    </message>
    <message id="Resolve">
        <source>Resolve</source>
        <translation>解決</translation>
    </message>
    <message id="Something went wrong">
        <source>Something went wrong</source>
        <translation>發生問題</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>未讀</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="inbox.noMessageContent">
        <source>(No message content)</source>
        <extracomment>Inbox row preview when the last message has no text</extracomment>
        <translation>（無訊息內容）</translation>
    </message>
    <message id="AI">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="conversation.pin.a11y">
        <source>Pinned</source>
        <extracomment>Screen reader: this conversation is pinned</extracomment>
        <translation>已釘選</translation>
    </message>
    <message id="conversation.rating.a11y">
        <source>Rated %1 out of 5</source>
        <extracomment>Screen reader: the visitor&apos;s rating. %1 = the score</extracomment>
        <translation>評分 %1 分（滿分 5 分）</translation>
    </message>
    <message id="conversation.pin.section">
        <source>Pinned</source>
        <extracomment>Inbox section header for pinned conversations</extracomment>
        <translation>已釘選</translation>
    </message>
    <message id="conversation.pin.otherSection">
        <source>Conversations</source>
        <extracomment>Inbox section header for the non-pinned conversations</extracomment>
        <translation>對話</translation>
    </message>
    <message id="inbox.empty">
        <source>No conversations yet</source>
        <extracomment>Inbox empty state</extracomment>
        <translation>尚無對話</translation>
    </message>
    <message id="inbox.emptyFiltered">
        <source>No conversations match these filters</source>
        <extracomment>Inbox empty state with filters applied</extracomment>
        <translation>沒有符合這些篩選條件的對話</translation>
    </message>
    <message id="Reload">
        <source>Reload</source>
        <extracomment>Button that loads a conversation again after it failed to load</extracomment>
        <translation>重新載入</translation>
    </message>
    <message id="inbox.split.placeholder">
        <source>Select a conversation</source>
        <extracomment>Shown in the right column of the inbox when no conversation is selected</extracomment>
        <translation>選擇一個對話</translation>
    </message>
    <message id="inbox.more.a11y">
        <source>More</source>
        <extracomment>Screen reader: the inbox&apos;s menu of further actions</extracomment>
        <translation>更多</translation>
    </message>
    <message id="bulkResolve.menuTitle">
        <source>Resolve All Conversations…</source>
        <extracomment>Inbox menu item that resolves every unresolved conversation in the workspace</extracomment>
        <translation>解決所有對話…</translation>
    </message>
    <message id="bulkResolve.confirmTitle">
        <source>Mark all conversations as resolved?</source>
        <extracomment>Confirmation title for bulk resolve</extracomment>
        <translation>要將所有對話標示為已解決嗎？</translation>
    </message>
    <message id="bulkResolve.confirmMessage">
        <source>This resolves every unresolved conversation in the whole workspace — not just the ones your filters are showing right now. Those visitors&apos; ongoing chats will end too, and this can&apos;t be undone in one click.</source>
        <extracomment>Bulk resolve warning. Must make clear that the scope is the whole workspace, not the current filter.</extracomment>
        <translation>這會解決整個工作區中所有未解決的對話，而不只是目前篩選條件顯示的對話。這些訪客進行中的聊天也會結束，且無法一鍵復原。</translation>
    </message>
    <message id="bulkResolve.confirmButton">
        <source>Resolve All</source>
        <extracomment>Destructive confirm button for bulk resolve</extracomment>
        <translation>全部解決</translation>
    </message>
    <message id="common.done">
        <source>Done</source>
        <extracomment>Generic done button</extracomment>
        <translation>完成</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentView">
        <source>%1 asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: an agent sent the visitor a rating card. %1 = agent name. Agent&apos;s point of view (not &apos;you&apos;).</extracomment>
        <translation>%1 請訪客為此聊天評分</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentViewNoName">
        <source>Asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: the visitor was sent a rating card (sent automatically, or agent name unknown)</extracomment>
        <translation>已請訪客為此聊天評分</translation>
    </message>
    <message id="systemEvent.visitorEnded">
        <source>The visitor ended the conversation</source>
        <extracomment>System event (platform template visitor_ended)</extracomment>
        <translation>訪客結束了對話</translation>
    </message>
    <message id="systemEvent.conversationRated">
        <source>The visitor ended the conversation and rated it</source>
        <extracomment>System event (platform template conversation_rated) without the stars; the stars follow after a space</extracomment>
        <translation>訪客結束了對話並給予評分</translation>
    </message>
    <message id="systemEvent.visitorRated">
        <source>The visitor rated the conversation</source>
        <extracomment>System event: rating received but the score could not be read</extracomment>
        <translation>訪客為對話評了分</translation>
    </message>
    <message id="systemEvent.ratingCardDismissed">
        <source>Visitor chose to keep chatting (not rated)</source>
        <extracomment>System event (platform template rating_card_dismissed)</extracomment>
        <translation>訪客選擇繼續聊天（未評分）</translation>
    </message>
    <message id="saved.status.todo">
        <source>To do</source>
        <extracomment>Status of a flagged message (follow-up to-do), not a conversation status</extracomment>
        <translation>待辦</translation>
    </message>
    <message id="saved.status.done">
        <source>Done</source>
        <extracomment>Status of a flagged message: follow-up completed</extracomment>
        <translation>已完成</translation>
    </message>
    <message id="message.translate.rateLimited">
        <source>Too many translations at once. Try again in a minute.</source>
        <extracomment>Translation rate limited, no wait time known</extracomment>
        <translation>同時翻譯的項目過多。請在一分鐘後再試一次。</translation>
    </message>
    <message id="message.translate.rateLimitedSeconds">
        <source>Too many translations at once. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>同時翻譯的項目過多。請在 %1 秒後再試一次。</translation>
    </message>
    <message id="message.audio.a11yDuration">
        <source>Voice message, %1</source>
        <extracomment>VoiceOver label of a voice message. %1 = duration, e.g. 0:42</extracomment>
        <translation>語音訊息，%1</translation>
    </message>
    <message id="message.audio.a11yName">
        <source>Voice message %1</source>
        <extracomment>VoiceOver label of a voice message without known duration. %1 = file name</extracomment>
        <translation>語音訊息 %1</translation>
    </message>
    <message id="message.translate.unavailable">
        <source>Translation isn&apos;t available right now. Try again later.</source>
        <extracomment>Translation service unavailable</extracomment>
        <translation>目前無法使用翻譯。請稍後再試。</translation>
    </message>
    <message id="message.translate.notFound">
        <source>This message no longer exists.</source>
        <extracomment>Message to translate was deleted</extracomment>
        <translation>此訊息已不存在。</translation>
    </message>
    <message id="message.translate.unsupportedLocale">
        <source>Translation into this language isn&apos;t supported.</source>
        <extracomment>Target language not supported</extracomment>
        <translation>不支援翻譯成此語言。</translation>
    </message>
    <message id="message.translate.tooLong">
        <source>This message is too long to translate.</source>
        <extracomment>Message too long to translate</extracomment>
        <translation>此訊息過長，無法翻譯。</translation>
    </message>
    <message id="message.translate.failed">
        <source>Couldn&apos;t translate this message. Try again.</source>
        <extracomment>Translation failed</extracomment>
        <translation>無法翻譯此訊息。請再試一次。</translation>
    </message>
    <message id="message.receipt.read">
        <source>Read</source>
        <extracomment>Read receipt under an outgoing message: the visitor has read it</extracomment>
        <translation>已讀</translation>
    </message>
    <message id="message.receipt.delivered">
        <source>Delivered</source>
        <extracomment>Read receipt under an outgoing message: delivered to the visitor</extracomment>
        <translation>已送達</translation>
    </message>
    <message id="message.meta.visitor">
        <source>Visitor</source>
        <extracomment>Prefix before the time under a visitor&apos;s message, e.g. &apos;Visitor · 3h&apos;</extracomment>
        <translation>訪客</translation>
    </message>
    <message id="message.meta.internalNote">
        <source>Internal note</source>
        <extracomment>Prefix before the time under an internal note, e.g. &apos;Internal note · 3h&apos;</extracomment>
        <translation>內部備註</translation>
    </message>
    <message id="message.origin.system">
        <source>System</source>
        <extracomment>Badge on a message sent by the system</extracomment>
        <translation>系統</translation>
    </message>
    <message id="moderation.report.harassment">
        <source>Harassment or Abuse</source>
        <extracomment>Report reason: harassment or abusive language</extracomment>
        <translation>騷擾或辱罵</translation>
    </message>
    <message id="moderation.report.spam">
        <source>Spam</source>
        <extracomment>Report reason: spam</extracomment>
        <translation>垃圾訊息</translation>
    </message>
    <message id="moderation.report.inappropriate">
        <source>Inappropriate Content</source>
        <extracomment>Report reason: inappropriate or offensive content</extracomment>
        <translation>不當內容</translation>
    </message>
    <message id="moderation.report.other">
        <source>Other</source>
        <extracomment>Report reason: anything else</extracomment>
        <translation>其他</translation>
    </message>
    <message id="composer.reply.attachmentOnly">
        <source>Attachment</source>
        <extracomment>Quote preview when the quoted message has no text (attachment only)</extracomment>
        <translation>附件</translation>
    </message>
    <message id="conversation.anonymousVisitor">
        <source>Anonymous Visitor</source>
        <extracomment>Fallback name for a visitor without name or email</extracomment>
        <translation>匿名訪客</translation>
    </message>
    <message id="bulkResolve.doneNone">
        <source>No conversations needed resolving.</source>
        <extracomment>Bulk resolve result: nothing to resolve</extracomment>
        <translation>沒有需要解決的對話。</translation>
    </message>
    <message id="bulkResolve.done">
        <source>Marked %1 conversations as resolved.</source>
        <extracomment>Bulk resolve result. %1 = number of conversations resolved</extracomment>
        <translation>已將 %1 個對話標示為已解決。</translation>
    </message>
    <message id="alert.unavailable.title">
        <source>Can&apos;t do that yet</source>
        <extracomment>Alert title when the workspace does not allow this action; retrying won&apos;t help</extracomment>
        <translation>目前還無法執行此操作</translation>
    </message>
    <message id="common.gotIt">
        <source>Got it</source>
        <extracomment>Acknowledge button on an informational alert</extracomment>
        <translation>我知道了</translation>
    </message>
    <message id="alert.failure.title">
        <source>Something went wrong</source>
        <extracomment>Alert title when an action failed and may be retried</extracomment>
        <translation>發生問題</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <extracomment>Generic OK button</extracomment>
        <translation>確定</translation>
    </message>
    <message id="conversation.notice.statusChanged">
        <source>Marked as %1.</source>
        <extracomment>Toast after changing status. %1 = status name (Open, Pending, Resolved, Snoozed)</extracomment>
        <translation>已標示為%1。</translation>
    </message>
    <message id="conversation.notice.aiOff">
        <source>AI auto-handling is now off for this conversation.</source>
        <extracomment>Toast after the agent&apos;s reply took the conversation over from the AI</extracomment>
        <translation>此對話的 AI 自動處理已關閉。</translation>
    </message>
    <message id="conversation.notice.assigned">
        <source>Assigned to %1.</source>
        <extracomment>Toast after assigning. %1 = teammate name</extracomment>
        <translation>已指派給 %1。</translation>
    </message>
    <message id="conversation.notice.unassigned">
        <source>Unassigned.</source>
        <extracomment>Toast after removing the assignee</extracomment>
        <translation>已取消指派。</translation>
    </message>
    <message id="conversation.notice.aiResumed">
        <source>AI is handling this conversation again. New messages get an AI reply first.</source>
        <extracomment>Toast after resuming AI handling</extracomment>
        <translation>AI 已重新處理此對話。新訊息會先收到 AI 回覆。</translation>
    </message>
    <message id="composer.reply.quoteRejectedNotFound">
        <source>The message you quoted was deleted or isn’t part of this conversation. The quote was removed — click Send again.</source>
        <extracomment>Server rejected the reply because the quoted message no longer exists</extracomment>
        <translation>你引用的訊息已被刪除，或不屬於此對話。引用已移除，請再按一次「傳送」。</translation>
    </message>
    <message id="composer.reply.quoteRejectedInternal">
        <source>Internal notes can only be quoted in another internal note. The quote was removed — click Send again.</source>
        <extracomment>Server rejected a public reply quoting an internal note</extracomment>
        <translation>內部備註只能在另一則內部備註中引用。引用已移除，請再按一次「傳送」。</translation>
    </message>
    <message id="rating.card.sent">
        <source>Rating card sent.</source>
        <extracomment>Toast after sending a rating card</extracomment>
        <translation>已傳送評分卡。</translation>
    </message>
    <message id="rating.card.platformDisabled">
        <source>Ratings are turned off for this platform.</source>
        <extracomment>Rating cards are disabled platform-wide</extracomment>
        <translation>此平台已關閉評分功能。</translation>
    </message>
    <message id="neutral.ratingsTurnedOff">
        <source>Customer ratings are turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>CSAT ratings disabled by the workspace</extracomment>
        <translation>此工作區已關閉客戶評分。請洽詢工作區管理員。</translation>
    </message>
    <message id="neutral.agentRatingCardsNotAllowed">
        <source>This workspace doesn’t allow agents to send rating cards. Ask your workspace admin.</source>
        <extracomment>Agents may not send rating cards in this workspace</extracomment>
        <translation>此工作區不允許客服人員傳送評分卡。請洽詢工作區管理員。</translation>
    </message>
    <message id="rating.card.alreadyRequested">
        <source>A rating card has already been sent for this conversation. Wait for the visitor to respond.</source>
        <extracomment>Cannot send rating card: one is pending</extracomment>
        <translation>此對話已傳送過評分卡。請等候訪客回應。</translation>
    </message>
    <message id="rating.card.alreadyRated">
        <source>The visitor has already rated this conversation.</source>
        <extracomment>Cannot send rating card: already rated</extracomment>
        <translation>訪客已為此對話評分。</translation>
    </message>
    <message id="rating.card.alreadyEnded">
        <source>The visitor already ended this conversation, so a rating card can’t be sent.</source>
        <extracomment>Cannot send rating card: visitor ended the chat</extracomment>
        <translation>訪客已結束此對話，因此無法傳送評分卡。</translation>
    </message>
    <message id="rating.card.conversationResolved">
        <source>This conversation is resolved, so the visitor can’t see a rating card anymore.</source>
        <extracomment>Cannot send rating card: conversation resolved</extracomment>
        <translation>此對話已解決，訪客將無法再看到評分卡。</translation>
    </message>
    <message id="conversation.gapFill.gap">
        <source>This conversation got busy while the app was in the background — some messages in between aren&apos;t shown here.</source>
        <extracomment>Notice after returning from background when too many messages arrived to backfill</extracomment>
        <translation>應用程式在背景執行期間此對話十分熱絡，中間的部分訊息未顯示在此。</translation>
    </message>
    <message id="saved.notice.flagged">
        <source>Flagged for follow-up. It&apos;s now in Flagged messages.</source>
        <extracomment>Toast after flagging a message for follow-up</extracomment>
        <translation>已標上待追蹤旗標。它現在位於「已加旗標的訊息」中。</translation>
    </message>
    <message id="saved.notice.unflagged">
        <source>Flag removed.</source>
        <extracomment>Toast after removing a flag</extracomment>
        <translation>已移除旗標。</translation>
    </message>
    <message id="saved.notice.unflaggedByToggle">
        <source>Someone had already flagged this message, so your click removed that flag. Click Flag again to put it back.</source>
        <extracomment>The server toggled off an existing flag set by someone else</extracomment>
        <translation>其他人已為此訊息加上旗標，因此你的點按移除了該旗標。再按一次「旗標」即可還原。</translation>
    </message>
    <message id="conversation.loadFailed">
        <source>Couldn’t load this conversation</source>
        <extracomment>Conversation failed to load</extracomment>
        <translation>無法載入此對話</translation>
    </message>
    <message id="message.file.openA11ySized">
        <source>File %1, %2. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. First %1 = file name, second %2 = size</extracomment>
        <translation>檔案 %1，%2。按一下即可開啟。</translation>
    </message>
    <message id="message.file.openA11y">
        <source>File %1. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. %1 = file name</extracomment>
        <translation>檔案 %1。按一下即可開啟。</translation>
    </message>
    <message id="message.video.playA11yDuration">
        <source>Video %1, %2. Click to play.</source>
        <extracomment>Screen-reader label of a video. First %1 = file name, second %2 = duration</extracomment>
        <translation>影片 %1，%2。按一下即可播放。</translation>
    </message>
    <message id="message.video.playA11y">
        <source>Video %1. Click to play.</source>
        <extracomment>Screen-reader label of a video. %1 = file name</extracomment>
        <translation>影片 %1。按一下即可播放。</translation>
    </message>
    <message id="composer.sender.customer">
        <source>Customer</source>
        <extracomment>Sender name of a quoted customer message</extracomment>
        <translation>客戶</translation>
    </message>
    <message id="composer.sender.agent">
        <source>Agent</source>
        <extracomment>Sender name of a quoted agent message</extracomment>
        <translation>客服</translation>
    </message>
    <message id="composer.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender name of a quoted AI message</extracomment>
        <translation>AI 助理</translation>
    </message>
    <message id="composer.sender.system">
        <source>System</source>
        <extracomment>Sender name of a quoted system message</extracomment>
        <translation>系統</translation>
    </message>
    <message id="composer.reply.quotingA11y">
        <source>Quoting %1: %2</source>
        <extracomment>Screen reader label of the quote preview. %1 = sender, %2 = quoted text</extracomment>
        <translation>引用 %1：%2</translation>
    </message>
    <message id="Open the email and click the reset link. It opens in your browser.">
        <source>Open the email and click the reset link. It opens in your browser.</source>
        <extracomment>Password reset, step 1</extracomment>
        <translation>開啟郵件並按一下重設連結，連結會在瀏覽器中開啟。</translation>
    </message>
    <message id="composer.attach.tooMany" numerus="yes">
        <source>You can attach up to %n files per message.</source>
        <extracomment>%n = maximum number of attachments per message</extracomment>
        <translation>
            <numerusform>每則訊息最多可附加 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message id="composer.attach.partiallyAdded">
        <source>Only the first %1 of %2 files were added — a message can carry at most %3 files.</source>
        <extracomment>%1 = files added, %2 = files selected, %3 = per-message maximum</extracomment>
        <translation>只加入了 %2 個檔案中的前 %1 個——每則訊息最多可附帶 %3 個檔案。</translation>
    </message>
    <message id="composer.attach.supportedKinds">
        <source>You can send images, videos, audio, PDF, Word, Excel, text, CSV and ZIP files.</source>
        <extracomment>List of file kinds that can be sent</extracomment>
        <translation>可傳送圖片、影片、音訊、PDF、Word、Excel、文字、CSV 和 ZIP 檔案。</translation>
    </message>
    <message id="composer.attach.unsupported">
        <source>“%1” can’t be sent — this file type isn’t supported. %2</source>
        <extracomment>%1 = file name, %2 = the sentence listing supported file kinds</extracomment>
        <translation>無法傳送「%1」——不支援此檔案類型。%2</translation>
    </message>
    <message id="composer.attach.empty">
        <source>“%1” is empty (0 bytes) and can’t be sent.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>「%1」是空的（0 位元組），無法傳送。</translation>
    </message>
    <message id="composer.attach.tooLarge">
        <source>“%1” is %2. The maximum for this kind of file is %3.</source>
        <extracomment>File too large. %1 = file name, %2 = its size (e.g. 30 MB), %3 = size limit</extracomment>
        <translation>「%1」大小為 %2。此類檔案的上限為 %3。</translation>
    </message>
    <message id="composer.attach.moreSkipped" numerus="yes">
        <source>%n more files were also skipped.</source>
        <extracomment>Appended after a file problem when more files were skipped. %n = number of other skipped files</extracomment>
        <translation>
            <numerusform>另有 %n 個檔案也已略過。</numerusform>
        </translation>
    </message>
    <message id="composer.attach.unreadable">
        <source>Couldn’t read “%1”. Try choosing it again.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>無法讀取「%1」。請再選擇一次。</translation>
    </message>
    <message id="composer.quickReplies.noneFound">
        <source>No quick replies found.</source>
        <extracomment>Quick replies search returned nothing (empty query)</extracomment>
        <translation>找不到快速回覆。</translation>
    </message>
    <message id="composer.quickReplies.noMatch">
        <source>No quick replies match “%1”.</source>
        <extracomment>Quick replies search returned nothing. %1 = search text</extracomment>
        <translation>沒有符合「%1」的快速回覆。</translation>
    </message>
    <message id="composer.quickReplies.insertA11y">
        <source>Insert quick reply %1</source>
        <extracomment>Screen reader label of a quick reply row. %1 = quick reply title or shortcut</extracomment>
        <translation>插入快速回覆 %1</translation>
    </message>
    <message id="language.zhHans">
        <source>Chinese (Simplified)</source>
        <extracomment>Language name for Simplified Chinese</extracomment>
        <translation>簡體中文</translation>
    </message>
    <message id="language.zhHant">
        <source>Chinese (Traditional)</source>
        <extracomment>Language name for Traditional Chinese</extracomment>
        <translation>繁體中文</translation>
    </message>
    <message id="composer.translate.sameLanguage">
        <source>Your draft is already in %1.</source>
        <extracomment>%1 = language name, e.g. Spanish</extracomment>
        <translation>你的草稿已經是%1。</translation>
    </message>
    <message id="composer.translate.tooLong">
        <source>This draft is too long to translate (the limit is %1 characters).</source>
        <extracomment>%1 = character limit, already formatted (e.g. 5,000)</extracomment>
        <translation>草稿太長，無法翻譯（上限為 %1 個字元）。</translation>
    </message>
    <message id="composer.translate.translatedTo">
        <source>Translated to %1</source>
        <extracomment>Shown after the draft was translated. %1 = language name</extracomment>
        <translation>已翻譯為%1</translation>
    </message>
    <message id="composer.translate.languageA11y">
        <source>Translation language: %1</source>
        <extracomment>Screen reader label of the target language menu next to Translate. %1 = language name</extracomment>
        <translation>翻譯語言：%1</translation>
    </message>
    <message id="composer.translate.customerLanguage">
        <source>%1 · customer’s language</source>
        <extracomment>Language menu item for the language the customer is using. %1 = language name</extracomment>
        <translation>%1 · 客戶的語言</translation>
    </message>
    <message id="composer.translate.a11y">
        <source>Translate draft</source>
        <extracomment>Screen reader label of the Translate button when the target language is unknown</extracomment>
        <translation>翻譯草稿</translation>
    </message>
    <message id="composer.translate.a11yTo">
        <source>Translate draft to %1</source>
        <extracomment>Screen reader label of the Translate button. %1 = language name</extracomment>
        <translation>將草稿翻譯為%1</translation>
    </message>
    <message id="composer.reply.replyingTo">
        <source>Replying to %1</source>
        <extracomment>Composer banner while quoting. %1 = sender of the quoted message (e.g. Customer)</extracomment>
        <translation>回覆 %1</translation>
    </message>
    <message id="saved.flaggedBadge">
        <source>Flagged</source>
        <extracomment>Small label under a flagged message without a note</extracomment>
        <translation>已標記</translation>
    </message>
    <message id="composer.reply.menuItem">
        <source>Reply</source>
        <extracomment>Message context menu item: reply quoting this message</extracomment>
        <translation>回覆</translation>
    </message>
    <message id="Remove flag">
        <source>Remove flag</source>
        <extracomment>Message context menu item that removes the message&apos;s follow-up flag</extracomment>
        <translation>移除標記</translation>
    </message>
    <message id="Flag for follow-up">
        <source>Flag for follow-up</source>
        <extracomment>Message context menu item that flags the message for follow-up</extracomment>
        <translation>標記以便跟進</translation>
    </message>
    <message id="Edit note">
        <source>Edit note</source>
        <extracomment>Message context menu item that edits the note of the message&apos;s flag</extracomment>
        <translation>編輯備註</translation>
    </message>
    <message id="Add note">
        <source>Add note</source>
        <extracomment>Message context menu item that adds a note to the message&apos;s flag</extracomment>
        <translation>新增備註</translation>
    </message>
    <message id="composer.reply.cancel">
        <source>Cancel reply</source>
        <extracomment>Button that removes the quoted message from the composer</extracomment>
        <translation>取消回覆</translation>
    </message>
    <message id="message.origin.aiReply">
        <source>AI reply</source>
        <extracomment>Badge on a message written by the AI (not a canned auto-reply)</extracomment>
        <translation>AI 回覆</translation>
    </message>
    <message id="message.origin.keywordAuto">
        <source>Keyword auto-reply</source>
        <extracomment>Badge on a canned reply sent because a keyword rule matched</extracomment>
        <translation>關鍵字自動回覆</translation>
    </message>
    <message id="message.origin.offlineAuto">
        <source>Auto-reply · After hours</source>
        <extracomment>Badge on a canned reply sent outside business hours</extracomment>
        <translation>自動回覆 · 非營業時間</translation>
    </message>
    <message id="message.origin.faqAuto">
        <source>FAQ auto-reply</source>
        <extracomment>Badge on a canned reply sent because the visitor tapped an FAQ</extracomment>
        <translation>FAQ 自動回覆</translation>
    </message>
    <message id="message.origin.humanAgent">
        <source>Human agent</source>
        <extracomment>Badge on a message written by a human support agent</extracomment>
        <translation>真人客服</translation>
    </message>
    <message id="message.aiSkip.keywordReplied">
        <source>AI skipped · keyword rule</source>
        <extracomment>Small tag under a visitor message: a keyword rule matched, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI 已略過 · 關鍵字規則</translation>
    </message>
    <message id="message.aiSkip.offlineReplied">
        <source>AI skipped · after hours</source>
        <extracomment>Small tag under a visitor message: outside business hours, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI 已略過 · 非營業時間</translation>
    </message>
    <message id="message.aiSkip.keywordSilent">
        <source>AI skipped, nothing sent · keyword rule</source>
        <extracomment>Warning tag under a visitor message: a keyword rule matched, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI 已略過，未傳送任何回覆 · 關鍵字規則</translation>
    </message>
    <message id="message.aiSkip.offlineSilent">
        <source>AI skipped, nothing sent · after hours</source>
        <extracomment>Warning tag under a visitor message: outside business hours, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI 已略過，未傳送任何回覆 · 非營業時間</translation>
    </message>
    <message id="message.aiSkip.duplicateAiRan">
        <source>Keyword reply not repeated · answered by AI</source>
        <extracomment>Tag under a visitor message: the keyword reply was just sent so it was not repeated; the AI answered instead</extracomment>
        <translation>未重複關鍵字回覆 · 由 AI 回答</translation>
    </message>
    <message id="message.aiSkip.detail.duplicateAiRan">
        <source>The same keyword reply had just been sent, so it was not repeated; this message was handed to the AI instead.</source>
        <extracomment>Explanation shown after clicking the &apos;answered by AI&apos; tag under a visitor message</extracomment>
        <translation>剛剛已傳送過相同的關鍵字回覆，因此沒有重複傳送；這則訊息已轉交給 AI。</translation>
    </message>
    <message id="message.aiSkip.detail.silent">
        <source>The auto-reply was suppressed as a duplicate, so the visitor received no reply at all.</source>
        <extracomment>Explanation shown after clicking the &apos;nothing sent&apos; tag under a visitor message</extracomment>
        <translation>自動回覆因重複而被攔截，訪客沒有收到任何回覆。</translation>
    </message>
    <message id="message.aiSkip.detail.rule">
        <source>Matched rule %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = keyword rule id</extracomment>
        <translation>符合的規則 %1</translation>
    </message>
    <message id="message.aiSkip.detail.at">
        <source>Recorded %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = date and time the skip was recorded</extracomment>
        <translation>記錄於 %1</translation>
    </message>
    <message id="conversation.actions.a11y">
        <source>Conversation actions</source>
        <extracomment>Screen reader: the conversation&apos;s menu of actions</extracomment>
        <translation>對話操作</translation>
    </message>
    <message id="Internal note">
        <source>Internal note</source>
        <extracomment>Conversation ⋯ menu switch between a public reply and an internal note</extracomment>
        <translation>內部備註</translation>
    </message>
    <message id="Change status">
        <source>Change status</source>
        <extracomment>Conversation ⋯ menu: submenu of the statuses</extracomment>
        <translation>變更狀態</translation>
    </message>
    <message id="Assign to…">
        <source>Assign to…</source>
        <extracomment>Conversation ⋯ menu: submenu of the teammates to assign</extracomment>
        <translation>指派給…</translation>
    </message>
    <message id="Couldn't load team members">
        <source>Couldn&apos;t load team members</source>
        <extracomment>Assign submenu when the team list is empty or could not be loaded</extracomment>
        <translation>無法載入團隊成員</translation>
    </message>
    <message id="Unassigned">
        <source>Unassigned</source>
        <extracomment>Assign submenu: the conversation has no assignee</extracomment>
        <translation>未指派</translation>
    </message>
    <message id="Unassign">
        <source>Unassign</source>
        <extracomment>Assign submenu: removes the assignee</extracomment>
        <translation>取消指派</translation>
    </message>
    <message id="Resume AI handling">
        <source>Resume AI handling</source>
        <extracomment>Conversation ⋯ menu: hands the conversation back to the AI</extracomment>
        <translation>恢復 AI 處理</translation>
    </message>
    <message id="Send rating card">
        <source>Send rating card</source>
        <extracomment>Conversation ⋯ menu: asks the visitor for a satisfaction rating</extracomment>
        <translation>傳送評分卡</translation>
    </message>
    <message id="conversation.rename.menu">
        <source>Rename…</source>
        <extracomment>Menu item that opens the rename conversation sheet</extracomment>
        <translation>重新命名…</translation>
    </message>
    <message id="Visitor details">
        <source>Visitor details</source>
        <extracomment>Conversation ⋯ menu: opens the visitor&apos;s profile</extracomment>
        <translation>訪客詳細資料</translation>
    </message>
    <message id="moderation.menu.block">
        <source>Block Visitor…</source>
        <extracomment>Conversation ⋯ menu item that blocks the visitor (opens a confirmation)</extracomment>
        <translation>封鎖訪客…</translation>
    </message>
    <message id="moderation.menu.unblock">
        <source>Unblock Visitor…</source>
        <extracomment>Conversation ⋯ menu item that unblocks a blocked visitor (opens a confirmation)</extracomment>
        <translation>解除封鎖訪客…</translation>
    </message>
    <message id="Delete this message?">
        <source>Delete this message?</source>
        <extracomment>Title of the confirmation before deleting a message</extracomment>
        <translation>刪除此訊息？</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Destructive button that confirms deleting a message</extracomment>
        <translation>刪除</translation>
    </message>
    <message id="moderation.block.title">
        <source>Block this visitor?</source>
        <extracomment>Confirmation title before blocking a visitor</extracomment>
        <translation>封鎖此訪客？</translation>
    </message>
    <message id="moderation.unblock.title">
        <source>Unblock this visitor?</source>
        <extracomment>Confirmation title before unblocking a visitor</extracomment>
        <translation>解除封鎖此訪客？</translation>
    </message>
    <message id="moderation.block.message">
        <source>They won’t be able to send messages or files, or start new chats in this workspace, and won’t trigger AI replies or notifications. They aren’t told they’re blocked. You can unblock them from this menu at any time.</source>
        <extracomment>Confirmation body before blocking a visitor: what happens on their side, and that it can be undone</extracomment>
        <translation>對方將無法在此工作區傳送訊息或檔案、發起新對話，也不會觸發 AI 回覆或通知。對方不會得知自己被封鎖。你可以隨時在此選單中解除封鎖。</translation>
    </message>
    <message id="moderation.unblock.message">
        <source>They’ll be able to message this workspace again.</source>
        <extracomment>Confirmation body before unblocking a visitor</extracomment>
        <translation>對方將可以再次向此工作區傳送訊息。</translation>
    </message>
    <message id="moderation.block.confirm">
        <source>Block</source>
        <extracomment>Destructive button that confirms blocking a visitor</extracomment>
        <translation>封鎖</translation>
    </message>
    <message id="moderation.unblock.confirm">
        <source>Unblock</source>
        <extracomment>Button that confirms unblocking a visitor</extracomment>
        <translation>解除封鎖</translation>
    </message>
    <message id="This removes it for the visitor too, and it can’t be undone.">
        <source>This removes it for the visitor too, and it can’t be undone.</source>
        <extracomment>Body of the delete-message confirmation, after the quoted message</extracomment>
        <translation>訪客那邊也會刪除，且無法復原。</translation>
    </message>
    <message id="message.delete.gone">
        <source>That message is no longer here.</source>
        <extracomment>The message to delete disappeared before confirming</extracomment>
        <translation>該訊息已不在此處。</translation>
    </message>
    <message id="message.delete.done">
        <source>Message deleted.</source>
        <extracomment>Toast after deleting a message</extracomment>
        <translation>訊息已刪除。</translation>
    </message>
    <message id="message.delete.alreadyDeleted">
        <source>That message was already deleted.</source>
        <extracomment>Toast: the message had already been deleted (404)</extracomment>
        <translation>該訊息已被刪除。</translation>
    </message>
    <message id="moderation.notice.blocked">
        <source>Visitor blocked. They can’t send new messages to this workspace.</source>
        <extracomment>Toast after blocking a visitor</extracomment>
        <translation>已封鎖訪客。對方無法再向此工作區傳送新訊息。</translation>
    </message>
    <message id="moderation.notice.unblocked">
        <source>Visitor unblocked.</source>
        <extracomment>Toast after unblocking a visitor</extracomment>
        <translation>已解除封鎖訪客。</translation>
    </message>
    <message id="moderation.notice.reported">
        <source>Report received. Our team will review it.</source>
        <extracomment>Toast after reporting a visitor message</extracomment>
        <translation>已收到檢舉。我們的團隊會進行審核。</translation>
    </message>
    <message id="moderation.gone">
        <source>That visitor or message is no longer in this workspace.</source>
        <extracomment>Alert when the visitor or message to block/report no longer exists</extracomment>
        <translation>該訪客或訊息已不在此工作區中。</translation>
    </message>
    <message id="moderation.unavailable">
        <source>This server doesn’t support blocking or reporting yet.</source>
        <extracomment>Alert when the backend is too old to block visitors or report messages</extracomment>
        <translation>此伺服器尚不支援封鎖或檢舉。</translation>
    </message>
    <message id="conversation.pin.cantPinTitle">
        <source>Can&apos;t pin this</source>
        <extracomment>Alert title when pinning fails</extracomment>
        <translation>無法置頂</translation>
    </message>
    <message id="team.member.unnamed">
        <source>(unnamed)</source>
        <extracomment>Placeholder for a team member without a name</extracomment>
        <translation>（未命名）</translation>
    </message>
    <message id="team.member.youSuffix">
        <source> (you)</source>
        <extracomment>Suffix after the current user&apos;s own name in the assign menu (keep the leading space if the language uses one)</extracomment>
        <translation>（你）</translation>
    </message>
    <message id="team.member.viewOnlySuffix">
        <source> · View only</source>
        <extracomment>Suffix for a team member who cannot be assigned conversations (viewer role)</extracomment>
        <translation> · 僅檢視</translation>
    </message>
    <message id="conversation.pin.notice">
        <source>Pinned to the top of your inbox. Only you see this.</source>
        <extracomment>Toast after pinning</extracomment>
        <translation>已置頂到收件匣頂端。僅你可見。</translation>
    </message>
    <message id="conversation.pin.unpinnedNotice">
        <source>Unpinned.</source>
        <extracomment>Toast after unpinning</extracomment>
        <translation>已取消置頂。</translation>
    </message>
    <message id="conversation.handler.named">
        <source>%1 is handling</source>
        <extracomment>Badge: a named teammate is handling. %1 = teammate name</extracomment>
        <translation>%1 正在處理</translation>
    </message>
    <message id="conversation.handler.teammate">
        <source>A teammate is handling</source>
        <extracomment>Badge: assigned to a teammate whose name is unknown</extracomment>
        <translation>一位隊友正在處理</translation>
    </message>
    <message id="conversation.header.waiting">
        <source>Waiting for agent</source>
        <extracomment>Conversation header status: open, nobody assigned, AI not replying. Keep it short</extracomment>
        <translation>等待客服</translation>
    </message>
    <message id="conversation.handler.ai">
        <source>AI is handling</source>
        <extracomment>Badge: the AI is handling this conversation</extracomment>
        <translation>AI 正在處理</translation>
    </message>
    <message id="conversation.handler.you">
        <source>You&apos;re handling</source>
        <extracomment>Badge: the current agent is handling this conversation</extracomment>
        <translation>由你處理</translation>
    </message>
    <message id="conversation.handler.teammateHint">
        <source>Assigned to a teammate. AI won&apos;t reply automatically.</source>
        <extracomment>Explanation under the teammate badge</extracomment>
        <translation>已指派給隊友。AI 不會自動回覆。</translation>
    </message>
    <message id="conversation.handler.waitingHint">
        <source>No one is assigned yet and AI won&apos;t reply automatically. Use the menu to assign it or hand it back to AI.</source>
        <extracomment>Explanation under the Waiting for an agent badge</extracomment>
        <translation>尚未指派給任何人，AI 也不會自動回覆。請用選單指派，或交還給 AI。</translation>
    </message>
    <message id="conversation.handler.aiHint">
        <source>Send a reply to take over from the AI.</source>
        <extracomment>Explanation under the AI is handling badge</extracomment>
        <translation>傳送回覆即可從 AI 接手。</translation>
    </message>
    <message id="conversation.handler.youHint">
        <source>AI won&apos;t reply automatically. Use the menu to hand it back to AI.</source>
        <extracomment>Explanation under the You&apos;re handling badge</extracomment>
        <translation>AI 不會自動回覆。可用選單交還給 AI。</translation>
    </message>
    <message id="typing…">
        <source>typing…</source>
        <extracomment>The visitor is typing, in the conversation header</extracomment>
        <translation>正在輸入…</translation>
    </message>
    <message id="conversation.header.openProfileHint">
        <source>Shows visitor details</source>
        <extracomment>Screen-reader hint on the visitor name in the conversation header</extracomment>
        <translation>顯示訪客詳細資料</translation>
    </message>
    <message id="Visitor">
        <source>Visitor</source>
        <translation>訪客</translation>
    </message>
    <message id="visitor.noDetails">
        <source>No visitor details</source>
        <extracomment>Visitor profile failed to load or is empty</extracomment>
        <translation>沒有訪客詳細資料</translation>
    </message>
    <message id="Try again">
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message id="visitor.copy">
        <source>Copy</source>
        <extracomment>Long-press menu on a visitor profile value: copy it to the clipboard</extracomment>
        <translation>拷貝</translation>
    </message>
    <message id="Current">
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="Signed in as">
        <source>Signed in as</source>
        <translation>目前登入</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message id="auth.currentWorkspace.label">
        <source>Current workspace</source>
        <translation>目前工作區</translation>
    </message>
    <message id="Account details will appear after your next sign-in.">
        <source>Account details will appear after your next sign-in.</source>
        <translation>下次登入後將顯示帳號詳細資料。</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="auth.accountManagement.header">
        <source>Account management</source>
        <extracomment>Settings section header</extracomment>
        <translation>帳號管理</translation>
    </message>
    <message id="auth.accountManagement.byAdmin">
        <source>Your Kestrio account is created and managed by an administrator of your workspace. To change your profile details, workspace access, or role, ask your workspace admin.</source>
        <extracomment>Explains that the workspace admin manages the account</extracomment>
        <translation>你的 Kestrio 帳號由工作區管理員建立與管理。如需變更個人資料、工作區存取權或角色，請洽詢工作區管理員。</translation>
    </message>
    <message id="About">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="Sign Out">
        <source>Sign Out</source>
        <translation>登出</translation>
    </message>
    <message id="Sign out of Kestrio?">
        <source>Sign out of Kestrio?</source>
        <translation>要登出 Kestrio 嗎？</translation>
    </message>
    <message id="No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.">
        <source>No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.</source>
        <translation>在這段時間內（%1）不傳送通知。結束時間早於開始時間表示跨越午夜。</translation>
    </message>
    <message id="Silence notifications during a fixed window each day.">
        <source>Silence notifications during a fixed window each day.</source>
        <translation>每天在固定時段內靜音通知。</translation>
    </message>
    <message id="notifications.loadFailed">
        <source>Couldn’t load your notification settings</source>
        <extracomment>Notification settings failed to load</extracomment>
        <translation>無法載入你的通知設定</translation>
    </message>
    <message id="Turn this off to stop all push notifications on every device signed in to this account.">
        <source>Turn this off to stop all push notifications on every device signed in to this account.</source>
        <translation>關閉後，登入此帳號的所有裝置都將不再收到推播通知。</translation>
    </message>
    <message id="Push notifications">
        <source>Push notifications</source>
        <translation>推播通知</translation>
    </message>
    <message id="What to notify me about">
        <source>What to notify me about</source>
        <translation>通知我的內容</translation>
    </message>
    <message id="Only conversations assigned to me">
        <source>Only conversations assigned to me</source>
        <translation>僅限指派給我的對話</translation>
    </message>
    <message id="Mute conversations the AI is handling">
        <source>Mute conversations the AI is handling</source>
        <translation>靜音 AI 正在處理的對話</translation>
    </message>
    <message id="Do not disturb">
        <source>Do not disturb</source>
        <translation>勿擾</translation>
    </message>
    <message id="From">
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message id="To">
        <source>To</source>
        <translation>結束</translation>
    </message>
    <message id="Temporarily muted">
        <source>Temporarily muted</source>
        <translation>暫時靜音</translation>
    </message>
    <message id="Until">
        <source>Until</source>
        <translation>截止</translation>
    </message>
    <message id="Resume notifications now">
        <source>Resume notifications now</source>
        <translation>立即恢復通知</translation>
    </message>
    <message id="mac.appearance.systemFooter">
        <source>“System” follows your desktop’s light or dark appearance.</source>
        <extracomment>Appearance settings footer. “System” is the option name (same word as appearance.system).</extracomment>
        <translation>「系統」會跟隨桌面的淺色或深色外觀。</translation>
    </message>
    <message id="“System” uses your computer’s preferred language. Dates and times follow the language you choose.">
        <source>“System” uses your computer’s preferred language. Dates and times follow the language you choose.</source>
        <translation>「系統」使用電腦的偏好語言。日期和時間跟隨你選擇的語言。</translation>
    </message>
    <message id="language.systemUINote">
        <source>A few parts shown by the system, such as file dialogs, switch to this language the next time you open Kestrio.</source>
        <extracomment>Language settings footer, shown only after switching away from the language the app was opened in. The app itself switches immediately; only a few parts drawn by the system wait for the next start.</extracomment>
        <translation>系統顯示的少數部分（如檔案對話框）會在下次開啟 Kestrio 時切換為此語言。</translation>
    </message>
    <message id="App">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="Legal">
        <source>Legal</source>
        <translation>法律資訊</translation>
    </message>
    <message id="App Privacy">
        <source>App Privacy</source>
        <translation>App 隱私權</translation>
    </message>
    <message id="visitor.attribute.yes">
        <source>Yes</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>是</translation>
    </message>
    <message id="visitor.attribute.no">
        <source>No</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>否</translation>
    </message>
    <message id="visitor.attribute.value">
        <source>Value</source>
        <extracomment>Label for custom attributes that are a single value instead of an object</extracomment>
        <translation>值</translation>
    </message>
    <message id="visitor.attribute.nested">
        <source>(nested)</source>
        <extracomment>Custom attribute too deeply nested to show</extracomment>
        <translation>（巢狀）</translation>
    </message>
    <message id="visitor.fact.email">
        <source>Email</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>電子郵件</translation>
    </message>
    <message id="visitor.fact.contactId">
        <source>Contact ID</source>
        <extracomment>Visitor profile field: internal ID of the visitor record</extracomment>
        <translation>聯絡人 ID</translation>
    </message>
    <message id="visitor.fact.platform">
        <source>Platform</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>平台</translation>
    </message>
    <message id="visitor.fact.appVersion">
        <source>App version</source>
        <extracomment>Visitor profile field: version of the customer&apos;s app</extracomment>
        <translation>App 版本</translation>
    </message>
    <message id="visitor.fact.model">
        <source>Model</source>
        <extracomment>Visitor profile field: device model</extracomment>
        <translation>型號</translation>
    </message>
    <message id="visitor.fact.os">
        <source>OS</source>
        <extracomment>Visitor profile field: operating system</extracomment>
        <translation>作業系統</translation>
    </message>
    <message id="visitor.fact.browser">
        <source>Browser</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>瀏覽器</translation>
    </message>
    <message id="visitor.fact.source">
        <source>Source domain</source>
        <extracomment>Visitor profile field: where the visitor came from (a website, or embedded in an app)</extracomment>
        <translation>來源網域</translation>
    </message>
    <message id="visitor.fact.ip">
        <source>IP</source>
        <extracomment>Visitor profile field: IP address</extracomment>
        <translation>IP</translation>
    </message>
    <message id="visitor.fact.countryCity">
        <source>Country / City</source>
        <extracomment>Visitor profile field, value like &apos;SG / Singapore&apos;</extracomment>
        <translation>國家／城市</translation>
    </message>
    <message id="visitor.fact.region">
        <source>Region</source>
        <extracomment>Visitor profile field: state or province</extracomment>
        <translation>地區</translation>
    </message>
    <message id="visitor.fact.timeZone">
        <source>Time zone</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>時區</translation>
    </message>
    <message id="visitor.fact.firstSeen">
        <source>First seen</source>
        <extracomment>Visitor profile field: first visit time</extracomment>
        <translation>首次造訪</translation>
    </message>
    <message id="visitor.fact.lastSeen">
        <source>Last seen</source>
        <extracomment>Visitor profile field: last activity time</extracomment>
        <translation>最後活動</translation>
    </message>
    <message id="visitor.browser.webView">
        <source>In-app WebView (%1)</source>
        <extracomment>Visitor browser when the chat runs inside an app. %1 = engine, e.g. Chrome 143.0</extracomment>
        <translation>App 內 WebView（%1）</translation>
    </message>
    <message id="visitor.source.appEmbed">
        <source>In-app (embedded)</source>
        <extracomment>Visitor source: the chat is embedded in the customer&apos;s mobile/desktop app, not a website</extracomment>
        <translation>App 內（嵌入）</translation>
    </message>
    <message id="visitor.source.via">
        <source>via %1</source>
        <extracomment>Small note under &apos;In-app (embedded)&apos;. %1 = domain the in-app web view loaded</extracomment>
        <translation>透過 %1</translation>
    </message>
    <message id="visitor.timeZone.fromBrowser">
        <source>From browser</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the visitor&apos;s own browser/device</extracomment>
        <translation>來自瀏覽器</translation>
    </message>
    <message id="visitor.timeZone.fromDevice">
        <source>From device</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the device the customer&apos;s app runs on</extracomment>
        <translation>來自裝置</translation>
    </message>
    <message id="visitor.timeZone.fromIP">
        <source>From IP</source>
        <extracomment>Small note under the visitor&apos;s time zone: calculated from the visitor&apos;s IP address</extracomment>
        <translation>來自 IP</translation>
    </message>
    <message id="visitor.fact.emailVerified">
        <source>Verified</source>
        <extracomment>Small note under the visitor&apos;s email: the address has been verified</extracomment>
        <translation>已驗證</translation>
    </message>
    <message id="visitor.history.noMessage">
        <source>(no message)</source>
        <extracomment>Past conversation row without a message preview</extracomment>
        <translation>（無訊息）</translation>
    </message>
    <message id="visitor.section.identity">
        <source>Identity</source>
        <extracomment>Visitor profile section: who the visitor is (email, contact ID)</extracomment>
        <translation>身分</translation>
    </message>
    <message id="visitor.section.device">
        <source>Device</source>
        <extracomment>Visitor profile section: platform, app version, model, OS, browser</extracomment>
        <translation>裝置</translation>
    </message>
    <message id="visitor.section.location">
        <source>Location</source>
        <extracomment>Visitor profile section: source, IP, country/city, region, time zone</extracomment>
        <translation>位置</translation>
    </message>
    <message id="visitor.location.timeZoneConflictDevice">
        <source>The visitor&apos;s device time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning (in-app visitor): the device time zone contradicts the IP-based country</extracomment>
        <translation>訪客裝置的時區與依 IP 推測的國家不符——該 IP 很可能是 VPN 或代理伺服器。請以時區為準。</translation>
    </message>
    <message id="visitor.location.timeZoneConflict">
        <source>The visitor&apos;s browser time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning shown when the browser-reported time zone contradicts the IP-based country</extracomment>
        <translation>訪客瀏覽器的時區與依 IP 推測的國家不符——該 IP 很可能是 VPN 或代理伺服器。請以時區為準。</translation>
    </message>
    <message id="visitor.location.ipApproximate">
        <source>Location is estimated from the IP address — the visitor may be using a VPN or proxy. Treat it as approximate.</source>
        <extracomment>Visitor profile note under country/city: IP-based location may be wrong</extracomment>
        <translation>位置依 IP 位址估算——訪客可能正在使用 VPN 或代理伺服器，請視為大略位置。</translation>
    </message>
    <message id="visitor.section.custom">
        <source>Custom attributes</source>
        <extracomment>Visitor profile section: key/value attributes the customer&apos;s app sent about this visitor</extracomment>
        <translation>自訂屬性</translation>
    </message>
    <message id="visitor.section.timestamps">
        <source>Timestamps</source>
        <extracomment>Visitor profile section: first seen / last seen times</extracomment>
        <translation>時間</translation>
    </message>
    <message id="visitor.section.history">
        <source>Chat history</source>
        <extracomment>Visitor profile section: this visitor&apos;s other conversations</extracomment>
        <translation>聊天記錄</translation>
    </message>
    <message id="visitor.anonymous">
        <source>Anonymous visitor</source>
        <extracomment>Visitor profile name when the visitor has no name or email</extracomment>
        <translation>匿名訪客</translation>
    </message>
    <message id="visitor.online">
        <source>Online</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>在線</translation>
    </message>
    <message id="visitor.presence.away">
        <source>Away (last seen %1)</source>
        <extracomment>Visitor presence: disconnected within the last 15 minutes. %1 = date and time</extracomment>
        <translation>離開（最後活動 %1）</translation>
    </message>
    <message id="visitor.presence.offlineLast">
        <source>Offline (last seen %1)</source>
        <extracomment>Visitor presence: offline for a while. %1 = date and time</extracomment>
        <translation>離線（最後活動 %1）</translation>
    </message>
    <message id="visitor.offline">
        <source>Offline</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>離線</translation>
    </message>
    <message id="appearance.system">
        <source>System</source>
        <extracomment>Appearance option: follow the desktop&apos;s light/dark setting</extracomment>
        <translation>系統</translation>
    </message>
    <message id="appearance.light">
        <source>Light</source>
        <extracomment>Appearance option</extracomment>
        <translation>淺色</translation>
    </message>
    <message id="appearance.dark">
        <source>Dark</source>
        <extracomment>Appearance option</extracomment>
        <translation>深色</translation>
    </message>
    <message id="language.system">
        <source>System</source>
        <extracomment>Language option: follow the device&apos;s language setting</extracomment>
        <translation>系統</translation>
    </message>
    <message id="auth.workspaces.signOutAll.message">
        <source>You’ll be signed out of every workspace on this device, and it will stop receiving their notifications.</source>
        <extracomment>Sign-out confirmation when several workspaces are signed in</extracomment>
        <translation>你將登出此裝置上的所有工作區，此裝置也將不再接收它們的通知。</translation>
    </message>
    <message id="This device will stop receiving notifications for this account.">
        <source>This device will stop receiving notifications for this account.</source>
        <translation>此裝置將不再接收此帳號的通知。</translation>
    </message>
    <message id="attachments.tray.remove">
        <source>Remove %1</source>
        <extracomment>Spoken name of the button that takes an attachment out of the reply. %1 = file name</extracomment>
        <translation>移除 %1</translation>
    </message>
    <message id="common.loading">
        <source>Loading…</source>
        <extracomment>Generic loading placeholder</extracomment>
        <translation>正在載入…</translation>
    </message>
    <message id="attachments.tray.ready">
        <source>✓ Ready</source>
        <extracomment>Status line of an attachment that is uploaded and will go with the reply</extracomment>
        <translation>✓ 就緒</translation>
    </message>
    <message id="attachments.tray.retry">
        <source>Retry</source>
        <extracomment>Button under an attachment whose upload failed</extracomment>
        <translation>重試</translation>
    </message>
    <message id="composer.attach.menu">
        <source>Add attachment</source>
        <extracomment>Spoken name of the paperclip menu in the composer</extracomment>
        <translation>加入附件</translation>
    </message>
    <message id="composer.attach.file">
        <source>Choose File</source>
        <extracomment>Attachment source menu item: pick any file</extracomment>
        <translation>選擇檔案</translation>
    </message>
    <message id="composer.attach.photoUnreadable">
        <source>Couldn’t read this image from your photo library.</source>
        <extracomment>Selected photo could not be loaded</extracomment>
        <translation>無法讀取圖庫中的這張圖片。</translation>
    </message>
    <message id="composer.attach.photoUnsupported">
        <source>That file doesn’t look like an image the server accepts.</source>
        <extracomment>Selected photo is in an unsupported format</extracomment>
        <translation>此檔案看起來不是伺服器接受的圖片。</translation>
    </message>
    <message id="composer.attach.partiallyAddedImages">
        <source>Only the first %1 of %2 images were added — a message can carry at most %3 files.</source>
        <extracomment>First %1 = images added, second %2 = images selected, third %3 = per-message maximum</extracomment>
        <translation>只加入了所選 %2 張圖片中的前 %1 張——每則訊息最多可附 %3 個檔案。</translation>
    </message>
    <message id="composer.attach.cameraFailed">
        <source>Couldn’t use that photo or video. Please try again.</source>
        <extracomment>Captured photo/video could not be processed</extracomment>
        <translation>無法使用此照片或影片，請再試一次。</translation>
    </message>
    <message id="composer.attach.uploadRejectedAccount">
        <source>The server didn’t accept this account for file uploads. You’re still signed in — please report this to your technical team.</source>
        <extracomment>Upload endpoint rejected the agent token (401) although the session is valid</extracomment>
        <translation>伺服器不接受此帳號上傳檔案。你仍保持登入——請將此問題回報給技術團隊。</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Title of the sheet with a conversation&apos;s satisfaction rating</extracomment>
        <translation>評分</translation>
    </message>
    <message id="conversation.rename.title">
        <source>Rename conversation</source>
        <extracomment>Title of the rename conversation sheet</extracomment>
        <translation>重新命名對話</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <extracomment>Generic save button</extracomment>
        <translation>儲存</translation>
    </message>
    <message id="conversation.rename.fieldHeader">
        <source>Title</source>
        <extracomment>Header above the conversation title field</extracomment>
        <translation>標題</translation>
    </message>
    <message id="conversation.rename.hint">
        <source>Your whole team sees this title. Leave it empty to show the visitor&apos;s name again.</source>
        <extracomment>Footer explaining the conversation title</extracomment>
        <translation>整個團隊都能看到此標題。留空則重新顯示訪客姓名。</translation>
    </message>
    <message id="conversation.rename.clear">
        <source>Clear title</source>
        <extracomment>Button that removes the custom conversation title</extracomment>
        <translation>清除標題</translation>
    </message>
    <message id="rating.badge.a11yUnknown">
        <source>Rating status %1.</source>
        <extracomment>VoiceOver label for an unknown rating status. %1 = raw status from the server</extracomment>
        <translation>評分狀態 %1。</translation>
    </message>
    <message id="rating.badge.a11yRequested">
        <source>Rating card sent, waiting for the visitor.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>評分卡已傳送，正在等候訪客。</translation>
    </message>
    <message id="rating.badge.a11yRatedScore">
        <source>Rated %1 out of 5. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge. %1 = score 1-5</extracomment>
        <translation>評分 %1 分（滿分 5 分）。顯示評分詳情。</translation>
    </message>
    <message id="rating.badge.a11yRated">
        <source>Rated. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge when the score is unknown</extracomment>
        <translation>已評分。顯示評分詳情。</translation>
    </message>
    <message id="rating.badge.a11yEndedWithoutRating">
        <source>Visitor ended the conversation without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>訪客未評分就結束了對話。</translation>
    </message>
    <message id="rating.badge.a11yDismissed">
        <source>Visitor chose to keep chatting without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>訪客選擇繼續聊天，未評分。</translation>
    </message>
    <message id="rating.badge.a11yExpired">
        <source>Rating card expired.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>評分卡已過期。</translation>
    </message>
    <message id="Not rated">
        <source>Not rated</source>
        <extracomment>Rating status line title when the visitor gave no rating</extracomment>
        <translation>未評分</translation>
    </message>
    <message id="Rating status: %1">
        <source>Rating status: %1</source>
        <extracomment>Rating status the app does not know. %1 = raw status from the server</extracomment>
        <translation>評分狀態：%1</translation>
    </message>
    <message id="Rating card sent">
        <source>Rating card sent</source>
        <extracomment>Rating status line title: the card was sent and is awaited</extracomment>
        <translation>評分卡已傳送</translation>
    </message>
    <message id="Waiting for the visitor to respond.">
        <source>Waiting for the visitor to respond.</source>
        <extracomment>Detail under &quot;Rating card sent&quot;</extracomment>
        <translation>正在等候訪客回應。</translation>
    </message>
    <message id="The visitor ended the conversation without rating it.">
        <source>The visitor ended the conversation without rating it.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor ended the chat</extracomment>
        <translation>訪客未評分就結束了對話。</translation>
    </message>
    <message id="The visitor chose to keep chatting instead of rating.">
        <source>The visitor chose to keep chatting instead of rating.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor dismissed the card</extracomment>
        <translation>訪客選擇繼續聊天，而不是評分。</translation>
    </message>
    <message id="Rating card expired">
        <source>Rating card expired</source>
        <extracomment>Rating status line title</extracomment>
        <translation>評分卡已過期</translation>
    </message>
    <message id="The visitor didn’t respond before the card expired.">
        <source>The visitor didn’t respond before the card expired.</source>
        <extracomment>Detail under &quot;Rating card expired&quot;</extracomment>
        <translation>訪客在評分卡過期前未作回應。</translation>
    </message>
    <message id="%1 out of 5">
        <source>%1 out of 5</source>
        <extracomment>The visitor&apos;s score under the stars. %1 = score</extracomment>
        <translation>%1 分（滿分 5 分）</translation>
    </message>
    <message id="%1 out of 5 stars">
        <source>%1 out of 5 stars</source>
        <extracomment>Screen-reader label of the star row. %1 = score</extracomment>
        <translation>%1 星（滿分 5 星）</translation>
    </message>
    <message id="Rated, but the score couldn’t be read.">
        <source>Rated, but the score couldn’t be read.</source>
        <extracomment>Shown instead of the stars when the score is missing</extracomment>
        <translation>已評分，但無法讀取分數。</translation>
    </message>
    <message id="rating.sheet.ratedAgentFallback">
        <source>An agent</source>
        <extracomment>Rated party: an agent whose name is unknown</extracomment>
        <translation>一位客服</translation>
    </message>
    <message id="message.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender label on AI messages</extracomment>
        <translation>AI 助理</translation>
    </message>
    <message id="rating.sheet.ratedNoOne">
        <source>No one (no agent handled it)</source>
        <extracomment>Rated party: nobody handled the conversation</extracomment>
        <translation>無人（沒有客服處理）</translation>
    </message>
    <message id="rating.sheet.sourceVisitor">
        <source>Visitor ended the chat</source>
        <extracomment>Rating source: the visitor ended the chat and rated</extracomment>
        <translation>訪客結束了聊天</translation>
    </message>
    <message id="rating.sheet.sourceAgentCard">
        <source>Rating card sent by an agent</source>
        <extracomment>Rating source</extracomment>
        <translation>客服傳送的評分卡</translation>
    </message>
    <message id="rating.sheet.sourceAutoCard">
        <source>Automatic rating card</source>
        <extracomment>Rating source</extracomment>
        <translation>自動評分卡</translation>
    </message>
    <message id="Comment">
        <source>Comment</source>
        <extracomment>Label above the visitor&apos;s rating comment</extracomment>
        <translation>評論</translation>
    </message>
    <message id="No comment left">
        <source>No comment left</source>
        <extracomment>The visitor left no comment with the rating</extracomment>
        <translation>未留下評論</translation>
    </message>
    <message id="Rated">
        <source>Rated</source>
        <extracomment>Row title: who was rated (an agent, the AI, nobody)</extracomment>
        <translation>評價對象</translation>
    </message>
    <message id="Source">
        <source>Source</source>
        <extracomment>Row title: how the rating was asked for</extracomment>
        <translation>來源</translation>
    </message>
    <message id="Requested">
        <source>Requested</source>
        <extracomment>Row title: when the rating was asked for</extracomment>
        <translation>請求時間</translation>
    </message>
    <message id="Responded">
        <source>Responded</source>
        <extracomment>Row title: when the visitor answered</extracomment>
        <translation>回應時間</translation>
    </message>
    <message id="Times are shown in your local time zone.">
        <source>Times are shown in your local time zone.</source>
        <extracomment>Footer under the rating times</extracomment>
        <translation>時間以您的當地時區顯示。</translation>
    </message>
    <message id="conversation.rename.tooLong">
        <source>Titles can be up to %1 characters.</source>
        <extracomment>%1 = maximum title length</extracomment>
        <translation>標題最多 %1 個字元。</translation>
    </message>
    <message id="conversation.rename.updated">
        <source>Title updated.</source>
        <extracomment>Toast after renaming</extracomment>
        <translation>標題已更新。</translation>
    </message>
    <message id="conversation.rename.cleared">
        <source>Title cleared. Showing the visitor&apos;s name.</source>
        <extracomment>Toast after clearing the custom title</extracomment>
        <translation>標題已清除，將顯示訪客姓名。</translation>
    </message>
    <message id="auth.workspaces.add">
        <source>Add Workspace</source>
        <extracomment>Title of the sheet that signs in to one more workspace, and the Settings button that opens it</extracomment>
        <translation>新增工作區</translation>
    </message>
    <message id="auth.workspaces.addMessage">
        <source>Sign in to another workspace. You’ll stay signed in to the ones you already have.</source>
        <extracomment>Under the fields of the sheet that signs in to one more workspace</extracomment>
        <translation>登入另一個工作區。你已登入的工作區會保持登入。</translation>
    </message>
    <message id="auth.workspaces.currentBadge">
        <source>Current</source>
        <extracomment>Screen-reader name of the check mark on the workspace in use</extracomment>
        <translation>目前</translation>
    </message>
    <message id="auth.workspaces.signOutOne.button">
        <source>Sign Out</source>
        <extracomment>Signs out of one workspace (asks first)</extracomment>
        <translation>登出</translation>
    </message>
    <message id="auth.server.remove">
        <source>Remove</source>
        <extracomment>Removes a connected domain (asks first)</extracomment>
        <translation>移除</translation>
    </message>
    <message id="auth.server.rename">
        <source>Rename</source>
        <extracomment>Renames a connected domain
----------
Title of the prompt that renames a connected domain</extracomment>
        <translation>重新命名</translation>
    </message>
    <message id="auth.workspaces.signInAgain">
        <source>Sign In Again</source>
        <translation>重新登入</translation>
    </message>
    <message id="auth.server.rename.save">
        <source>Save</source>
        <extracomment>Saves the new name of a connected domain</extracomment>
        <translation>儲存</translation>
    </message>
    <message id="composer.quickReplies.loading">
        <source>Loading quick replies…</source>
        <extracomment>Shown while quick replies are loading</extracomment>
        <translation>正在載入快速回覆…</translation>
    </message>
    <message id="composer.quickReplies.emptyTitle">
        <source>No quick replies yet</source>
        <extracomment>Empty state title: the workspace has no quick replies</extracomment>
        <translation>還沒有快速回覆</translation>
    </message>
    <message id="composer.quickReplies.emptyMessage">
        <source>Ask your workspace admin to add quick replies.</source>
        <extracomment>Empty state message for quick replies. Do not mention the web dashboard.</extracomment>
        <translation>請工作區管理員新增快速回覆。</translation>
    </message>
    <message id="composer.quickReplies.loadFailed">
        <source>Couldn’t load quick replies.</source>
        <extracomment>Quick replies failed to load</extracomment>
        <translation>無法載入快速回覆。</translation>
    </message>
    <message id="composer.quickReplies.inlineHeader">
        <source>Quick replies — click to insert</source>
        <extracomment>Header above inline quick reply suggestions while typing /shortcut</extracomment>
        <translation>快速回覆 — 按一下插入</translation>
    </message>
    <message id="composer.quickReplies.title">
        <source>Quick replies</source>
        <extracomment>Title of the quick replies picker sheet</extracomment>
        <translation>快速回覆</translation>
    </message>
    <message id="composer.quickReplies.searchPrompt">
        <source>Search shortcut, title or text</source>
        <extracomment>Search field placeholder in the quick replies picker</extracomment>
        <translation>搜尋快捷詞、標題或內容</translation>
    </message>
    <message id="composer.internalNote.toggleHint">
        <source>When on, what you send is only visible to your team.</source>
        <extracomment>Hint of the internal note switch in the composer</extracomment>
        <translation>開啟後，你傳送的內容僅團隊可見。</translation>
    </message>
    <message id="composer.quickReplies.button">
        <source>Quick replies</source>
        <extracomment>Composer button that opens the quick replies (canned responses) picker</extracomment>
        <translation>快速回覆</translation>
    </message>
    <message id="auth.workspaces.footer">
        <source>Click a workspace to switch. You stay signed in to all of them.</source>
        <extracomment>Footer of the signed-in workspaces in Settings</extracomment>
        <translation>點按工作區即可切換。你會保持登入所有工作區。</translation>
    </message>
    <message id="auth.server.list.header">
        <source>Connected Domains</source>
        <extracomment>Header of the domains connected on this device, in Settings</extracomment>
        <translation>已連線的網域</translation>
    </message>
    <message id="auth.server.list.footer">
        <source>Domains you’ve connected on this device. Click one to rename it, or right-click it to remove it.</source>
        <extracomment>Footer of the connected domains in Settings; use your language&apos;s words for click and right-click</extracomment>
        <translation>你在此裝置上連線的網域。按一下可重新命名，按右鍵可移除。</translation>
    </message>
    <message id="auth.workspaces.switchFailed">
        <source>Couldn’t switch workspaces. Please try again.</source>
        <extracomment>Alert after a switch to another workspace failed</extracomment>
        <translation>無法切換工作區。請再試一次。</translation>
    </message>
    <message id="auth.workspaces.signOutOne.message">
        <source>This device will stop receiving notifications from this workspace. Your other workspaces stay signed in.</source>
        <extracomment>Message of the confirmation before signing out of one workspace</extracomment>
        <translation>此裝置將不再收到該工作區的通知。你的其他工作區仍保持登入。</translation>
    </message>
    <message id="auth.server.rename.message">
        <source>The name is only shown on this device.</source>
        <extracomment>Message of the prompt that renames a connected domain</extracomment>
        <translation>此名稱只會在此裝置上顯示。</translation>
    </message>
    <message id="auth.server.remove.message">
        <source>You can connect it again at any time.</source>
        <extracomment>Message of the confirmation before removing a connected domain</extracomment>
        <translation>你隨時可以重新連線。</translation>
    </message>
    <message id="auth.server.inUse.message">
        <source>You’re still signed in to a workspace on this domain. Sign out of it in the list above first, then remove
</source>
        <extracomment>Why a connected domain cannot be removed yet</extracomment>
        <translation>你仍登入此網域上的某個工作區。請先在上方清單中登出該工作區，再移除此網域。</translation>
    </message>
    <message id="composer.reply.quoteDroppedInternal">
        <source>Internal notes can only be quoted in another internal note, so the quote was removed.</source>
        <extracomment>Notice: switching from internal note to a public reply removed the quote of an internal note</extracomment>
        <translation>內部備註只能在另一則內部備註中引用，因此已移除引用。</translation>
    </message>
    <message id="composer.reply.quotedGone">
        <source>The message you were replying to is no longer here, so the reply won’t quote it.</source>
        <extracomment>Notice: the quoted message was deleted before sending</extracomment>
        <translation>你要回覆的訊息已不存在，因此回覆不會引用它。</translation>
    </message>
    <message id="composer.menu.cut">
        <source>Cut</source>
        <extracomment>Composer text field menu: cut the selected text</extracomment>
        <translation>剪下</translation>
    </message>
    <message id="composer.menu.copy">
        <source>Copy</source>
        <extracomment>Composer text field menu: copy the selected text</extracomment>
        <translation>拷貝</translation>
    </message>
    <message id="composer.menu.paste">
        <source>Paste</source>
        <extracomment>Composer text field menu: paste text, or attach pasted images</extracomment>
        <translation>貼上</translation>
    </message>
    <message id="composer.menu.selectAll">
        <source>Select All</source>
        <extracomment>Composer text field menu: select the whole text</extracomment>
        <translation>全選</translation>
    </message>
    <message id="Insert emoji">
        <source>Insert emoji</source>
        <translation>插入表情符號</translation>
    </message>
    <message id="Search emoji">
        <source>Search emoji</source>
        <translation>搜尋表情符號</translation>
    </message>
    <message id="Clear search">
        <source>Clear search</source>
        <translation>清除搜尋</translation>
    </message>
    <message id="composer.attach.pasteUnreadable">
        <source>Couldn’t read the pasted image. Try copying it again.</source>
        <extracomment>An image pasted into the composer could not be read</extracomment>
        <translation>無法讀取貼上的圖片，請重新複製。</translation>
    </message>
    <message id="composer.attach.pastedImage">
        <source>Pasted image</source>
        <extracomment>Placeholder name of an image pasted into the composer, shown until it is ready</extracomment>
        <translation>貼上的圖片</translation>
    </message>
    <message id="No emoji matches “%1”">
        <source>No emoji matches “%1”</source>
        <extracomment>Shown in the emoji picker when the search finds nothing. %1 = the search text as typed</extracomment>
        <translation>沒有符合「%1」的表情符號</translation>
    </message>
    <message id="emoji.category.smileys">
        <source>Smileys</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>笑臉</translation>
    </message>
    <message id="emoji.category.gestures">
        <source>Gestures</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>手勢</translation>
    </message>
    <message id="emoji.category.hearts">
        <source>Hearts</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>愛心</translation>
    </message>
    <message id="emoji.category.objects">
        <source>Things</source>
        <extracomment>Emoji picker category (objects)</extracomment>
        <translation>物品</translation>
    </message>
    <message id="emoji.category.symbols">
        <source>Symbols</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>符號</translation>
    </message>
    <message id="media.external.openTitle">
        <source>Open in Browser?</source>
        <extracomment>Confirmation title before opening an external attachment</extracomment>
        <translation>在瀏覽器中開啟？</translation>
    </message>
    <message id="media.external.openConfirm">
        <source>Open</source>
        <extracomment>Confirm button: open the external file</extracomment>
        <translation>開啟</translation>
    </message>
    <message id="This image couldn’t be loaded.">
        <source>This image couldn’t be loaded.</source>
        <extracomment>The image viewer could not load the image</extracomment>
        <translation>無法載入此圖片。</translation>
    </message>
    <message id="media.attachment">
        <source>Attachment</source>
        <extracomment>Fallback name of an attachment without a file name</extracomment>
        <translation>附件</translation>
    </message>
    <message id="media.external.tapToLoad">
        <source>External file · Click to load</source>
        <extracomment>Placeholder for an attachment hosted outside the workspace storage</extracomment>
        <translation>外部檔案 · 按一下以載入</translation>
    </message>
    <message id="media.external.source">
        <source>From %1</source>
        <extracomment>Second line on an external attachment card. %1 = host name</extracomment>
        <translation>來自 %1</translation>
    </message>
    <message id="media.external.a11y">
        <source>External file %1 from %2. Click to load.</source>
        <extracomment>Screen-reader label of an external attachment card. %1 = file name, %2 = host name</extracomment>
        <translation>來自 %2 的外部檔案 %1。按一下以載入。</translation>
    </message>
    <message id="media.external.openMessage">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only open it if you trust this site.</source>
        <extracomment>Confirmation message before opening an external attachment. %1 = full host name</extracomment>
        <translation>此檔案託管於 %1，不在你的工作區檔案儲存空間內。只有在你信任此網站時才開啟。</translation>
    </message>
    <message id="Image attachment %1. Click to view full screen.">
        <source>Image attachment %1. Click to view full screen.</source>
        <extracomment>Screen-reader label of an image in a message. %1 = file name</extracomment>
        <translation>圖片附件 %1。按一下以全螢幕檢視。</translation>
    </message>
    <message id="message.attachment.broken">
        <source>This attachment&apos;s link is broken.</source>
        <extracomment>Attachment URL is missing or invalid</extracomment>
        <translation>此附件的連結已失效。</translation>
    </message>
    <message id="message.file.downloading">
        <source>Downloading…</source>
        <extracomment>File attachment is downloading</extracomment>
        <translation>正在下載…</translation>
    </message>
    <message id="message.file.downloadFailed">
        <source>Couldn&apos;t download. Click to retry.</source>
        <extracomment>File attachment download failed</extracomment>
        <translation>無法下載。按一下以重試。</translation>
    </message>
    <message id="message.file.noApplication">
        <source>No application opens this kind of file. It is shown in its folder.</source>
        <extracomment>File attachment downloaded, but no application on the computer opens it; its folder was shown</extracomment>
        <translation>沒有可以開啟此類檔案的應用程式，已在其所在資料夾中顯示。</translation>
    </message>
    <message id="message.file.tapToOpen">
        <source>Click to open</source>
        <extracomment>Subtitle on a file attachment card</extracomment>
        <translation>按一下以開啟</translation>
    </message>
    <message id="auth.workspaces.signOutFailed">
        <source>Couldn’t sign out of %1. Please try again.</source>
        <extracomment>Alert after signing out of one workspace failed; it stays signed in. %1 is the workspace</extracomment>
        <translation>無法登出 %1。請再試一次。</translation>
    </message>
    <message id="composer.attach.pictures">
        <source>Pictures</source>
        <extracomment>Attachment source menu item: pick pictures from the computer&apos;s Pictures folder (use the desktop&apos;s own name of that folder)</extracomment>
        <translation>圖片</translation>
    </message>
    <message id="attachments.tray.starting">
        <source>Starting…</source>
        <extracomment>Status line of an attachment whose upload waits for the server before any bytes move</extracomment>
        <translation>正在開始…</translation>
    </message>
    <message id="attachments.tray.finishing">
        <source>Finishing…</source>
        <extracomment>Status line of an attachment whose bytes are stored, while the server confirms the upload</extracomment>
        <translation>正在完成…</translation>
    </message>
    <message id="attachments.tray.retryUpload">
        <source>Retry uploading %1</source>
        <extracomment>Spoken name of the Retry button of a failed attachment. %1 = file name</extracomment>
        <translation>重新上傳 %1</translation>
    </message>
    <message id="composer.attach.notReady">
        <source>The reply can go once every attachment is ready. Remove any that failed.</source>
        <extracomment>Notice when Return is pressed while an attachment is still uploading or failed</extracomment>
        <translation>所有附件就緒後才能傳送回覆。請移除上傳失敗的附件。</translation>
    </message>
    <message id="composer.quickReplies.rateLimited">
        <source>The server is getting too many requests. %1</source>
        <extracomment>Quick replies could not load: the server asked for fewer requests (429). %1 = sentence saying how long to wait, counting down; empty once the wait is over</extracomment>
        <translation>伺服器收到的請求過多。%1</translation>
    </message>
    <message id="visitor.section.rating">
        <source>This conversation&apos;s rating</source>
        <extracomment>Visitor profile section: the satisfaction rating of the current conversation</extracomment>
        <translation>此對話的評分</translation>
    </message>
    <message id="settings.notifications.footer">
        <source>Choose which conversations send a push notification to the devices signed in to this account. While this program is open, this computer shows them too, for the workspace you’re in.</source>
        <extracomment>Footer of the Notifications link in Settings. The settings belong to the account; while it runs, this desktop program also shows them as desktop notifications, for the active workspace only.</extracomment>
        <translation>選擇哪些對話會向登入此帳號的裝置傳送推播通知。本程式開啟時，這台電腦也會顯示目前工作區的這些通知。</translation>
    </message>
    <message id="settings.timePicker.hours">
        <source>%1, hours</source>
        <extracomment>Screen reader: the hour field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1，小時</translation>
    </message>
    <message id="settings.timePicker.minutes">
        <source>%1, minutes</source>
        <extracomment>Screen reader: the minute field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1，分鐘</translation>
    </message>
    <message id="error.notOnThisServer">
        <source>This feature isn’t available on this server.</source>
        <extracomment>404 without the server&apos;s error body: the server does not offer what was asked for</extracomment>
        <translation>此伺服器不提供此功能。</translation>
    </message>
    <message id="conversation.header.hintSentences">
        <source>%1. %2</source>
        <extracomment>Screen-reader hint on the conversation header in two sentences: %1 = &quot;Shows visitor details&quot;, %2 = a sentence on who handles the conversation. End %1 as a sentence the way your language does.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message id="composer.reply.mayHaveBeenSent">
        <source>The connection was lost while your reply was being sent, so it may have gone out. Your text stays here until it shows up in the conversation; check before you send it again.</source>
        <extracomment>Alert when the connection dropped after a reply went out, so the server may have it</extracomment>
        <translation>傳送回覆時連線中斷，回覆可能已經送出。在它出現在對話中之前，你的文字會保留在這裡；再次傳送前請先確認。</translation>
    </message>
    <message id="composer.reply.confirmedSent">
        <source>Your reply was sent.</source>
        <extracomment>Toast when a reply whose answer was lost shows up in the conversation after all</extracomment>
        <translation>你的回覆已送出。</translation>
    </message>
    <message id="mac.attachment.external.title">
        <source>Download External File?</source>
        <extracomment>Save As: confirmation title before downloading a file hosted outside the workspace</extracomment>
        <translation>下載外部檔案？</translation>
    </message>
    <message id="mac.attachment.external.confirm">
        <source>Download</source>
        <extracomment>Save As: confirm downloading the external file</extracomment>
        <translation>下載</translation>
    </message>
    <message id="mac.attachment.saveAs">
        <source>Save As…</source>
        <extracomment>Message context menu item: download the file attachment and save a copy where the agent chooses</extracomment>
        <translation>另存新檔…</translation>
    </message>
    <message id="mac.attachment.external.message">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only download it if you trust this site.</source>
        <extracomment>Save As: confirmation message before downloading a file hosted outside the workspace. %1 = host name</extracomment>
        <translation>此檔案託管於 %1，不在你的工作區檔案儲存空間內。只有在你信任此網站時才下載。</translation>
    </message>
    <message id="mac.attachment.saveFailed">
        <source>Couldn’t download this file. Check your connection and try again.</source>
        <extracomment>Save As: alert after the file could not be downloaded</extracomment>
        <translation>無法下載此檔案。請檢查網路連線後再試一次。</translation>
    </message>
    <message id="Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.">
        <source>Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.</source>
        <translation>刪除帳號會讓你在所有地方登出，並永久清除你的姓名和電子郵件地址。你已送出的回覆會保留在工作區的對話記錄中，但不顯示你的姓名。</translation>
    </message>
    <message id="Delete Account">
        <source>Delete Account</source>
        <extracomment>Destructive button that deletes the account</extracomment>
        <translation>刪除帳號</translation>
    </message>
    <message id="Include the version number when you report a problem — it is the only way to tell which build you are running.">
        <source>Include the version number when you report a problem — it is the only way to tell which build you are running.</source>
        <translation>回報問題時請附上版本號碼——這是判斷你所用版本的唯一方法。</translation>
    </message>
    <message id="Provided by">
        <source>Provided by</source>
        <translation>提供者</translation>
    </message>
    <message id="You are signed out on every device, and you can’t sign in again.">
        <source>You are signed out on every device, and you can’t sign in again.</source>
        <translation>你將在所有裝置上登出，且無法再次登入。</translation>
    </message>
    <message id="Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.">
        <source>Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.</source>
        <translation>你的姓名、電子郵件地址和個人照片將被清除。密碼和 Google 登入將被解除連結。</translation>
    </message>
    <message id="Conversations still open and assigned to you go back to the team, so no customer is left waiting.">
        <source>Conversations still open and assigned to you go back to the team, so no customer is left waiting.</source>
        <translation>仍在進行中且指派給你的對話會退回團隊，不會讓任何客戶等待。</translation>
    </message>
    <message id="Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.">
        <source>Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.</source>
        <translation>你已送出的回覆會保留在工作區的對話記錄中，稽核記錄也會保留——但不再顯示你的姓名或電子郵件。</translation>
    </message>
    <message id="This can’t be undone. Your administrator can’t restore the account.">
        <source>This can’t be undone. Your administrator can’t restore the account.</source>
        <translation>此操作無法復原。你的管理員也無法還原該帳號。</translation>
    </message>
    <message id="Resend code">
        <source>Resend code</source>
        <translation>重新寄送確認碼</translation>
    </message>
    <message id="You will be asked to confirm it’s you before anything is deleted.">
        <source>You will be asked to confirm it’s you before anything is deleted.</source>
        <translation>刪除任何內容之前，系統會要求你確認身分。</translation>
    </message>
    <message id="What happens">
        <source>What happens</source>
        <translation>會發生什麼</translation>
    </message>
    <message id="deleteAccount.intro.ownerNote">
        <source>If you own this workspace, the next step shows what happens to it before anything is deleted.</source>
        <extracomment>Bullet on the first Delete Account screen, shown to everyone</extracomment>
        <translation>如果你是此工作區的擁有者，下一步會在刪除任何內容之前說明該工作區將如何處理。</translation>
    </message>
    <message id="Continue">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="deleteAccount.owner.choose.header">
        <source>Choose the New Owner</source>
        <translation>選擇新擁有者</translation>
    </message>
    <message id="deleteAccount.owner.choose.footer">
        <source>Only admins and agents can become the owner.</source>
        <translation>只有管理員和客服可以成為擁有者。</translation>
    </message>
    <message id="deleteAccount.owner.transfer.header">
        <source>New Owner</source>
        <translation>新擁有者</translation>
    </message>
    <message id="deleteAccount.owner.transfer.change">
        <source>Choose Someone Else</source>
        <translation>選擇其他人</translation>
    </message>
    <message id="deleteAccount.owner.workspace.header">
        <source>Your Workspace Will Be Deleted Too</source>
        <translation>你的工作區也會被刪除</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletData">
        <source>Conversations, contacts, inboxes, quick replies, knowledge, and settings are permanently deleted.</source>
        <translation>對話、聯絡人、收件匣、快速回覆、知識庫和設定將被永久刪除。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletWidget">
        <source>Chat widgets and integrations connected to this workspace stop working.</source>
        <translation>連接到此工作區的聊天小工具和整合功能將停止運作。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletUndo">
        <source>This can’t be undone, and we can’t restore the workspace.</source>
        <translation>此操作無法復原，我們也無法還原該工作區。</translation>
    </message>
    <message id="Confirm it’s you">
        <source>Confirm it’s you</source>
        <translation>確認是你本人</translation>
    </message>
    <message id="Current password">
        <source>Current password</source>
        <translation>目前的密碼</translation>
    </message>
    <message id="6-digit code">
        <source>6-digit code</source>
        <translation>6 位數確認碼</translation>
    </message>
    <message id="Resend code in %1s">
        <source>Resend code in %1s</source>
        <translation>%1 秒後重新寄送</translation>
    </message>
    <message id="Can’t delete this account">
        <source>Can’t delete this account</source>
        <translation>無法刪除此帳號</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertTitle">
        <source>Delete your account and workspace?</source>
        <extracomment>Final confirmation title for a sole workspace owner</extracomment>
        <translation>要刪除你的帳號和工作區嗎？</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertTitle">
        <source>Hand over the workspace and delete your account?</source>
        <extracomment>Final confirmation title for a workspace owner who hands over ownership</extracomment>
        <translation>要移交工作區並刪除你的帳號嗎？</translation>
    </message>
    <message id="Delete your account?">
        <source>Delete your account?</source>
        <extracomment>Final confirmation title for account deletion</extracomment>
        <translation>要刪除你的帳號嗎？</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertMessage">
        <source>%1 becomes the owner. You will be signed out everywhere and won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = new owner&apos;s name</extracomment>
        <translation>%1 將成為擁有者。你將在所有裝置上登出，且無法再次登入。此操作無法復原。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertMessage">
        <source>“%1” and everything in it will be permanently deleted, and you won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = workspace name</extracomment>
        <translation>「%1」及其中的所有內容將被永久刪除，你也將無法再次登入。此操作無法復原。</translation>
    </message>
    <message id="This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.">
        <source>This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.</source>
        <extracomment>Final confirmation message for account deletion</extracomment>
        <translation>此操作無法復原。你將在所有裝置上登出，且無法再次登入。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.button">
        <source>Delete Account and Workspace</source>
        <extracomment>Destructive button for a sole workspace owner</extracomment>
        <translation>刪除帳號和工作區</translation>
    </message>
    <message id="deleteAccount.footer.password">
        <source>Your password confirms that it’s you — not just someone holding this phone.</source>
        <extracomment>Footer under the password field in account deletion</extracomment>
        <translation>你的密碼可確認是你本人，而不只是拿著這台裝置的人。</translation>
    </message>
    <message id="deleteAccount.footer.codeSentTo">
        <source>Your account has no password, so we emailed a confirmation code to %1.</source>
        <extracomment>Footer in account deletion. %1 = masked email address</extracomment>
        <translation>你的帳號沒有密碼，因此我們已將確認碼寄到 %1。</translation>
    </message>
    <message id="deleteAccount.footer.codeSent">
        <source>Your account has no password, so we emailed a confirmation code.</source>
        <extracomment>Footer in account deletion when the address is unknown</extracomment>
        <translation>你的帳號沒有密碼，因此我們已透過電子郵件寄出確認碼。</translation>
    </message>
    <message id="deleteAccount.footer.expires">
        <source> It expires in %1 minutes.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it. %1 = minutes</extracomment>
        <translation>該碼將在 %1 分鐘後失效。</translation>
    </message>
    <message id="deleteAccount.footer.reused">
        <source> A code was sent moments ago — use that one, it is still valid.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it.</extracomment>
        <translation>剛剛已寄出一組確認碼，請使用那組，它仍然有效。</translation>
    </message>
    <message id="deleteAccount.owner.choose.explanation">
        <source>You own “%1”. Before your account is deleted, ownership passes to the teammate you choose. They get full control of the workspace, and everything in it stays as it is.</source>
        <extracomment>Explanation above the list of possible new owners. %1 = workspace name</extracomment>
        <translation>你是「%1」的擁有者。刪除帳號前，擁有權會移交給你選擇的隊友。對方將完全掌控該工作區，其中的一切維持不變。</translation>
    </message>
    <message id="deleteAccount.owner.transfer.bullet">
        <source>%1 becomes the owner of “%2”. Everything else in the workspace stays as it is.</source>
        <extracomment>%1 = new owner&apos;s name, %2 = workspace name</extracomment>
        <translation>%1 將成為「%2」的擁有者。工作區中的其他內容維持不變。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.explanation">
        <source>You’re the only member of “%1”, so deleting your account also permanently deletes the workspace and everything in it. No one else loses access.</source>
        <extracomment>%1 = workspace name</extracomment>
        <translation>你是「%1」唯一的成員，因此刪除帳號也會永久刪除該工作區及其中的所有內容。其他人不會失去存取權。</translation>
    </message>
    <message id="deleteAccount.role.admin">
        <source>Admin</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>管理員</translation>
    </message>
    <message id="deleteAccount.role.agent">
        <source>Agent</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>客服</translation>
    </message>
    <message id="deleteAccount.blocked.noSuccessor">
        <source>No one else in this workspace can take over as owner, so your account can’t be deleted here. Contact us and we’ll help.</source>
        <extracomment>The other members are all view-only, so no one can become the owner</extracomment>
        <translation>此工作區中沒有其他人可以接任擁有者，因此無法在此刪除你的帳號。請與我們聯絡，我們會協助你。</translation>
    </message>
    <message id="deleteAccount.blocked.needsHelp">
        <source>This workspace needs our help before it can be deleted. Contact us and we’ll take care of it.</source>
        <extracomment>Sole owner cannot delete the workspace in the app yet. Never mention prices, plans, subscriptions, or billing.</extracomment>
        <translation>此工作區需要我們協助才能刪除。請與我們聯絡，我們會處理。</translation>
    </message>
    <message id="deleteAccount.blocked.ownerContact">
        <source>You own this workspace, so this account can’t be deleted from the app right now. Contact us and we’ll help.</source>
        <extracomment>Owner deletion is not available (server not updated). Do not mention the web admin, plans, or billing.</extracomment>
        <translation>你是此工作區的擁有者，因此目前無法在 App 中刪除此帳號。請與我們聯絡，我們會協助你。</translation>
    </message>
    <message id="deleteAccount.blocked.platformAdmin">
        <source>Platform administrator accounts can’t be deleted from the app. Contact support.</source>
        <extracomment>Account deletion blocked for platform admins</extracomment>
        <translation>平台管理員帳號無法在 App 中刪除。請聯絡支援團隊。</translation>
    </message>
    <message id="deleteAccount.blocked.suspended">
        <source>This account is suspended. Contact support before deleting it.</source>
        <extracomment>Account deletion blocked: account suspended</extracomment>
        <translation>此帳號已被停用。刪除前請聯絡支援團隊。</translation>
    </message>
    <message id="deleteAccount.blocked.impersonation">
        <source>An account can only be deleted by the person signed in to it.</source>
        <extracomment>Account deletion blocked during impersonation</extracomment>
        <translation>只有登入該帳號的本人才能刪除帳號。</translation>
    </message>
    <message id="deleteAccount.blocked.alreadyDeleted">
        <source>This account has already been deleted. Sign out to finish.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>此帳號已被刪除。請登出以完成。</translation>
    </message>
    <message id="deleteAccount.blocked.updateApp">
        <source>This version of the app can’t complete this step for your account. Update the app and try again.</source>
        <extracomment>The server asked for something this app version doesn&apos;t understand. Do not mention the web admin.</extracomment>
        <translation>此版本的 App 無法為你的帳號完成此步驟。請更新 App 後再試一次。</translation>
    </message>
    <message id="deleteAccount.error.tooManyAttempts">
        <source>Too many attempts. Wait a minute and try again.</source>
        <extracomment>Rate limited on account deletion</extracomment>
        <translation>嘗試次數過多。請稍候一分鐘再試一次。</translation>
    </message>
    <message id="deleteAccount.error.membersChanged">
        <source>The members of this workspace have changed. Review and try again.</source>
        <extracomment>The chosen new owner is no longer available, or someone joined the workspace</extracomment>
        <translation>此工作區的成員已變動。請檢查後再試一次。</translation>
    </message>
    <message id="deleteAccount.error.codeCooldown">
        <source>A code was just sent. Check your email.</source>
        <extracomment>Resend requested too soon</extracomment>
        <translation>剛剛已寄出確認碼。請查看你的電子郵件。</translation>
    </message>
    <message id="deleteAccount.error.notFromApp">
        <source>This account can’t be deleted from the app. Contact support.</source>
        <extracomment>Account can&apos;t be deleted in the app</extracomment>
        <translation>此帳號無法在 App 中刪除。請聯絡支援團隊。</translation>
    </message>
    <message id="deleteAccount.error.alreadyDeleted">
        <source>This account has already been deleted.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>此帳號已被刪除。</translation>
    </message>
    <message id="deleteAccount.error.required">
        <source>Enter your password or code to continue.</source>
        <extracomment>Confirmation field is empty</extracomment>
        <translation>請輸入密碼或確認碼以繼續。</translation>
    </message>
    <message id="deleteAccount.error.mismatch">
        <source>That didn’t match. Check what you entered and try again.</source>
        <extracomment>Wrong password or code. Must not say which one.</extracomment>
        <translation>不相符。請檢查輸入內容後再試一次。</translation>
    </message>
    <message id="Flagged">
        <source>Flagged</source>
        <translation>已標記</translation>
    </message>
    <message id="Status">
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message id="To do">
        <source>To do</source>
        <translation>待辦</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="Show all">
        <source>Show all</source>
        <translation>顯示全部</translation>
    </message>
    <message id="Reopen">
        <source>Reopen</source>
        <translation>重新開啟</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>備註</translation>
    </message>
    <message id="Flagged message">
        <source>Flagged message</source>
        <translation>已標記的訊息</translation>
    </message>
    <message id="Conversation">
        <source>Conversation</source>
        <translation>對話</translation>
    </message>
    <message id="Leave this empty and save to remove the note.">
        <source>Leave this empty and save to remove the note.</source>
        <translation>留空並儲存即可移除備註。</translation>
    </message>
    <message id="Period">
        <source>Period</source>
        <translation>時間範圍</translation>
    </message>
    <message id="Team">
        <source>Team</source>
        <translation>團隊</translation>
    </message>
    <message id="No activity in this period.">
        <source>No activity in this period.</source>
        <translation>此時間範圍內沒有活動。</translation>
    </message>
    <message id="AI Assistant">
        <source>AI Assistant</source>
        <translation>AI 助理</translation>
    </message>
    <message id="Ratings given to AI-handled conversations">
        <source>Ratings given to AI-handled conversations</source>
        <translation>AI 處理的對話獲得的評分</translation>
    </message>
    <message id="Replies, response times, and customer ratings for everyone in your workspace.">
        <source>Replies, response times, and customer ratings for everyone in your workspace.</source>
        <translation>工作區內每個人的回覆、回應時間和客戶評分。</translation>
    </message>
    <message id="Team stats">
        <source>Team stats</source>
        <translation>團隊統計</translation>
    </message>
    <message id="saved.byline.flaggedBy">
        <source>Flagged by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who flagged the message</extracomment>
        <translation>由 %1 標記</translation>
    </message>
    <message id="saved.byline.doneBy">
        <source>Done by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who completed the item</extracomment>
        <translation>由 %1 完成</translation>
    </message>
    <message id="saved.byline.done">
        <source>Done</source>
        <extracomment>Flagged list byline when the completer is unknown</extracomment>
        <translation>已完成</translation>
    </message>
    <message id="mac.saved.empty.all">
        <source>No flagged messages yet.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (All filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>還沒有標記的訊息。
在對話中以右鍵按一下訊息即可標記。</translation>
    </message>
    <message id="mac.saved.empty.todo">
        <source>Nothing to follow up on.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (To do filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>沒有需要跟進的事項。
在對話中以右鍵按一下訊息即可標記。</translation>
    </message>
    <message id="saved.empty.done">
        <source>No completed items yet.</source>
        <extracomment>Flagged list empty state (Done filter)</extracomment>
        <translation>還沒有已完成的事項。</translation>
    </message>
    <message id="teamStats.period.week">
        <source>7d</source>
        <extracomment>Team stats period picker: last 7 days (keep it short)</extracomment>
        <translation>7天</translation>
    </message>
    <message id="teamStats.period.month">
        <source>30d</source>
        <extracomment>Team stats period picker: last 30 days (keep it short)</extracomment>
        <translation>30天</translation>
    </message>
    <message id="teamStats.period.quarter">
        <source>90d</source>
        <extracomment>Team stats period picker: last 90 days (keep it short)</extracomment>
        <translation>90天</translation>
    </message>
    <message id="teamStats.period.year">
        <source>1y</source>
        <extracomment>Team stats period picker: last year (keep it short)</extracomment>
        <translation>1年</translation>
    </message>
    <message id="teamStats.memberLine">
        <source>%1 replies · %2 resolved · FRT %3</source>
        <extracomment>Team stats row. %1 = replies count, %2 = resolved count, %3 = median first response time (FRT)</extracomment>
        <translation>%1 則回覆 · %2 個已解決 · 首次回應 %3</translation>
    </message>
    <message id="teamStats.a11yRating">
        <source>Average rating %1 from %2 ratings</source>
        <extracomment>Screen reader. %1 = average rating (e.g. 4.6), %2 = number of ratings</extracomment>
        <translation>平均評分 %1，共 %2 個評分</translation>
    </message>
    <message id="teamStats.a11yNoRatings">
        <source>No ratings yet</source>
        <extracomment>Screen reader: no ratings</extracomment>
        <translation>還沒有評分</translation>
    </message>
    <message id="teamStats.avgRatingCount">
        <source>Avg. rating (%1)</source>
        <extracomment>Team stats tile: average customer rating. %1 = number of ratings</extracomment>
        <translation>平均評分（%1）</translation>
    </message>
    <message id="teamStats.avgRating">
        <source>Avg. rating</source>
        <extracomment>Team stats tile: average customer rating</extracomment>
        <translation>平均評分</translation>
    </message>
    <message id="Last %1 days">
        <source>Last %1 days</source>
        <translation>最近 %1 天</translation>
    </message>
    <message id="teamStats.frtWindowNote">
        <source>First response is measured over the last %1 days.</source>
        <extracomment>Team stats footnote shown for the 1-year period: the first-response time only covers the last N days (the server caps it at 90). %1 = number of days</extracomment>
        <translation>首次回應時間按最近 %1 天統計。</translation>
    </message>
    <message id="mac.report.updated">
        <source>Updated %1. Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer. %1 is the date and time the numbers were generated. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>更新於 %1。按 Ctrl+R 重新整理。</translation>
    </message>
    <message id="mac.report.refreshHint">
        <source>Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer when there is no timestamp. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>按 Ctrl+R 重新整理。</translation>
    </message>
    <message id="teamStats.replies">
        <source>Replies</source>
        <extracomment>Team stats tile: number of agent replies</extracomment>
        <translation>回覆</translation>
    </message>
    <message id="teamStats.firstResponse">
        <source>First response (median)</source>
        <extracomment>Team stats tile: median first response time</extracomment>
        <translation>首次回應（中位數）</translation>
    </message>
    <message id="teamStats.avgResolve">
        <source>Avg. time to resolve</source>
        <extracomment>Team stats tile: average time to resolve</extracomment>
        <translation>平均解決時間</translation>
    </message>
    <message id="media.video.pause">
        <source>Pause video</source>
        <extracomment>Screen-reader label of the pause button of the video player</extracomment>
        <translation>暫停影片</translation>
    </message>
    <message id="media.video.play">
        <source>Play video</source>
        <extracomment>Screen-reader label of the play button of the video player</extracomment>
        <translation>播放影片</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <extracomment>Generic close button</extracomment>
        <translation>關閉</translation>
    </message>
    <message id="message.video.unsupported">
        <source>This video can&apos;t be played in the app.</source>
        <extracomment>A video whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>此影片無法在 App 內播放。</translation>
    </message>
    <message id="common.openInBrowser">
        <source>Open in Browser</source>
        <extracomment>Button that opens an attachment or link in the browser</extracomment>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message id="media.audio.unavailableWhileDictating">
        <source>Unavailable while dictating</source>
        <extracomment>Voice message playback is disabled during dictation</extracomment>
        <translation>聽寫時無法使用</translation>
    </message>
    <message id="message.audio.playbackFailed">
        <source>Couldn&apos;t play. Click play to retry.</source>
        <extracomment>Voice message playback failed</extracomment>
        <translation>無法播放。點按播放以重試。</translation>
    </message>
    <message id="message.audio.pause">
        <source>Pause voice message</source>
        <extracomment>Screen-reader label of the pause button on a voice message</extracomment>
        <translation>暫停語音訊息</translation>
    </message>
    <message id="message.audio.play">
        <source>Play voice message</source>
        <extracomment>Screen-reader label of the play button on a voice message</extracomment>
        <translation>播放語音訊息</translation>
    </message>
    <message id="media.audio.unavailableWhileDictatingA11y">
        <source>Voice messages can’t be played while you’re dictating. Stop dictation first.</source>
        <extracomment>Screen-reader explanation on the play button of a voice message while dictating</extracomment>
        <translation>聽寫時無法播放語音訊息。請先停止聽寫。</translation>
    </message>
    <message id="message.audio.unsupported">
        <source>This audio can&apos;t be played in the app.</source>
        <extracomment>A voice message whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>此音訊無法在 App 內播放。</translation>
    </message>
    <message id="message.transcript.label">
        <source>Transcript</source>
        <extracomment>Label before the transcript of a voice message, read by screen readers</extracomment>
        <translation>逐字稿</translation>
    </message>
    <message id="message.transcript.pending">
        <source>Transcribing…</source>
        <extracomment>A voice message&apos;s transcript is being made</extracomment>
        <translation>正在轉寫…</translation>
    </message>
    <message id="message.ai.typing">
        <source>AI is typing…</source>
        <extracomment>Shown while the AI reply is streaming in</extracomment>
        <translation>AI 正在輸入…</translation>
    </message>
    <message id="aiTrace.tools.ok">
        <source>OK</source>
        <extracomment>AI trace: a tool call succeeded</extracomment>
        <translation>成功</translation>
    </message>
    <message id="aiTrace.tools.failed">
        <source>Failed</source>
        <extracomment>AI trace: a tool call failed</extracomment>
        <translation>失敗</translation>
    </message>
    <message id="aiTrace.title">
        <source>AI trace</source>
        <extracomment>Title of the sheet showing how an AI reply was produced</extracomment>
        <translation>AI 追蹤</translation>
    </message>
    <message id="aiTrace.unavailable">
        <source>No trace was recorded for this reply.</source>
        <extracomment>AI trace sheet: this AI reply has no trace (e.g. older replies)</extracomment>
        <translation>此回覆沒有記錄追蹤。</translation>
    </message>
    <message id="aiTrace.notFound">
        <source>Couldn’t find this reply in the recent messages, so its trace can’t be shown. It may have been deleted — or try again in a moment.</source>
        <extracomment>AI trace sheet: the reply could not be located when fetching its trace (different from &apos;no trace recorded&apos;)</extracomment>
        <translation>在最近的訊息中找不到這則回覆，因此無法顯示其追蹤。它可能已被刪除，也可以稍後再試。</translation>
    </message>
    <message id="aiTrace.loading">
        <source>Loading trace…</source>
        <extracomment>AI trace sheet: fetching the trace from the server</extracomment>
        <translation>正在載入追蹤…</translation>
    </message>
    <message id="message.meta.trace">
        <source>Trace</source>
        <extracomment>Small link under an AI reply that opens how the AI produced it (same as the web inbox &apos;Trace&apos;)</extracomment>
        <translation>追蹤</translation>
    </message>
    <message id="aiTrace.menuItem">
        <source>View AI trace</source>
        <extracomment>Long-press menu item on an AI reply: shows how the reply was produced</extracomment>
        <translation>查看 AI 追蹤</translation>
    </message>
    <message id="message.ai.streamingA11y">
        <source>AI Assistant is writing a reply</source>
        <extracomment>Screen reader label while the AI reply is streaming</extracomment>
        <translation>AI 助理正在撰寫回覆</translation>
    </message>
    <message id="aiTrace.retrieval.skippedSmallTalk">
        <source>Skipped — small talk</source>
        <extracomment>AI trace: knowledge base not searched because the message was small talk</extracomment>
        <translation>已略過 — 閒聊</translation>
    </message>
    <message id="aiTrace.retrieval.skippedRagDisabled">
        <source>Skipped — knowledge base off</source>
        <extracomment>AI trace: knowledge base not searched because it is turned off</extracomment>
        <translation>已略過 — 知識庫已關閉</translation>
    </message>
    <message id="aiTrace.retrieval.skippedNoQuery">
        <source>Skipped — nothing to search</source>
        <extracomment>AI trace: knowledge base not searched because there was no question text</extracomment>
        <translation>已略過 — 無可搜尋內容</translation>
    </message>
    <message id="aiTrace.retrieval.keyword">
        <source>Keyword fallback</source>
        <extracomment>AI trace: knowledge base searched by keywords because vector search was unavailable</extracomment>
        <translation>關鍵字備用檢索</translation>
    </message>
    <message id="aiTrace.retrieval.embedding">
        <source>Vector search</source>
        <extracomment>AI trace: knowledge base searched by vector similarity</extracomment>
        <translation>向量檢索</translation>
    </message>
    <message id="aiTrace.refusal.retrievalUnavailable">
        <source>Could not search the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base could not be searched</extracomment>
        <translation>無法檢索知識庫</translation>
    </message>
    <message id="aiTrace.refusal.noKnowledge">
        <source>No evidence in the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base had nothing relevant</extracomment>
        <translation>知識庫中無依據</translation>
    </message>
    <message id="aiTrace.refusal.handedOff">
        <source>refused, handed to a human</source>
        <extracomment>AI trace: the AI refused and handed the conversation to a human</extracomment>
        <translation>已拒答，已轉真人</translation>
    </message>
    <message id="aiTrace.refusal.noHandoff">
        <source>refused, handoff is off for this workspace</source>
        <extracomment>AI trace: the AI refused; handoff to humans is turned off</extracomment>
        <translation>已拒答，此工作區已關閉轉真人</translation>
    </message>
    <message id="aiTrace.handoff.byRefusal">
        <source>forced by the refusal rule</source>
        <extracomment>AI trace: handoff was forced because the AI had no evidence</extracomment>
        <translation>由拒答規則強制</translation>
    </message>
    <message id="aiTrace.handoff.byModel">
        <source>decided by the model</source>
        <extracomment>AI trace: the model itself decided to hand off</extracomment>
        <translation>由模型決定</translation>
    </message>
    <message id="aiTrace.handoff.customerRequest">
        <source>Visitor asked for a human</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>訪客要求真人服務</translation>
    </message>
    <message id="aiTrace.handoff.missingKnowledge">
        <source>No knowledge to answer</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>沒有可用於回答的知識</translation>
    </message>
    <message id="aiTrace.handoff.unsupportedRequest">
        <source>AI cannot perform this</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>AI 無法執行此操作</translation>
    </message>
    <message id="aiTrace.handoff.policyRestriction">
        <source>Policy restriction</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>政策限制</translation>
    </message>
    <message id="aiTrace.handoff.toolFailure">
        <source>Tool or provider failure</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>工具或供應商故障</translation>
    </message>
    <message id="aiTrace.handoff.pendingClarification">
        <source>Needs a human to keep asking</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>需要真人繼續詢問</translation>
    </message>
    <message id="aiTrace.handoff.usageLimit">
        <source>AI usage limit reached</source>
        <extracomment>AI trace handoff reason. Must not mention prices, plans, quotas or purchases.</extracomment>
        <translation>已達 AI 使用上限</translation>
    </message>
    <message id="aiTrace.handoff.unspecified">
        <source>Not stated</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>未說明</translation>
    </message>
    <message id="aiTrace.omitted">
        <source>+%1 more not recorded</source>
        <extracomment>AI trace: more entries existed but were not stored. %1 = count</extracomment>
        <translation>另有 %1 筆未記錄</translation>
    </message>
    <message id="aiTrace.mode.none">
        <source>No lookup needed</source>
        <extracomment>AI trace: the question did not need a knowledge base lookup</extracomment>
        <translation>無需查詢</translation>
    </message>
    <message id="aiTrace.mode.required">
        <source>Product fact — evidence required</source>
        <extracomment>AI trace: the question is about a product fact and must be backed by the knowledge base</extracomment>
        <translation>產品事實 — 必須有依據</translation>
    </message>
    <message id="aiTrace.mode.optional">
        <source>Optional evidence</source>
        <extracomment>AI trace: knowledge base evidence is optional for this question</extracomment>
        <translation>依據可選</translation>
    </message>
    <message id="aiTrace.retrieval.passages">
        <source>%1 passages</source>
        <extracomment>AI trace: number of knowledge base passages that were used. %1 = count</extracomment>
        <translation>%1 個段落</translation>
    </message>
    <message id="aiTrace.retrieval.failed">
        <source>Retrieval failed</source>
        <extracomment>AI trace: the knowledge base search failed</extracomment>
        <translation>檢索失敗</translation>
    </message>
    <message id="aiTrace.retrieval.empty">
        <source>No match</source>
        <extracomment>AI trace: the knowledge base search found nothing</extracomment>
        <translation>無相符結果</translation>
    </message>
    <message id="aiTrace.source.fallback">
        <source>Static fallback</source>
        <extracomment>AI trace: a fixed fallback text was sent instead of calling the model</extracomment>
        <translation>固定備用回覆</translation>
    </message>
    <message id="aiTrace.source.refusal">
        <source>Not called (refused)</source>
        <extracomment>AI trace: the model was not called because the AI refused</extracomment>
        <translation>未呼叫(拒答)</translation>
    </message>
    <message id="aiTrace.source.llm">
        <source>LLM</source>
        <extracomment>AI trace: a language model wrote the reply</extracomment>
        <translation>LLM</translation>
    </message>
    <message id="aiTrace.quality.retries">
        <source>rewritten %1 times</source>
        <extracomment>AI trace: the draft was rewritten by the quality check. %1 = count</extracomment>
        <translation>重寫了 %1 次</translation>
    </message>
    <message id="aiTrace.quality.fallbackUsed">
        <source>safe fallback used</source>
        <extracomment>AI trace: a safe fallback wording replaced the draft</extracomment>
        <translation>使用了安全備用措辭</translation>
    </message>
    <message id="aiTrace.quality.clean">
        <source>passed first time</source>
        <extracomment>AI trace: the draft passed the quality check without rewrites</extracomment>
        <translation>一次通過</translation>
    </message>
    <message id="aiTrace.step.classify">
        <source>Classify</source>
        <extracomment>AI trace step</extracomment>
        <translation>分類</translation>
    </message>
    <message id="aiTrace.step.retrieve">
        <source>Retrieve</source>
        <extracomment>AI trace step</extracomment>
        <translation>檢索</translation>
    </message>
    <message id="aiTrace.step.toolCall">
        <source>Call tools</source>
        <extracomment>AI trace step</extracomment>
        <translation>呼叫工具</translation>
    </message>
    <message id="aiTrace.step.refuse">
        <source>Refuse</source>
        <extracomment>AI trace step</extracomment>
        <translation>拒答</translation>
    </message>
    <message id="aiTrace.step.generate">
        <source>Generate</source>
        <extracomment>AI trace step</extracomment>
        <translation>生成</translation>
    </message>
    <message id="aiTrace.step.qualityRetry">
        <source>Retry</source>
        <extracomment>AI trace step: draft rewritten</extracomment>
        <translation>重寫</translation>
    </message>
    <message id="aiTrace.step.qualityFallback">
        <source>Safe fallback</source>
        <extracomment>AI trace step: safe fallback wording used</extracomment>
        <translation>安全備用</translation>
    </message>
    <message id="aiTrace.step.handoff">
        <source>Hand off</source>
        <extracomment>AI trace step</extracomment>
        <translation>轉真人</translation>
    </message>
    <message id="aiTrace.duration.ms">
        <source>%1 ms</source>
        <extracomment>AI trace: how long a tool call took. %1 = milliseconds, already formatted (e.g. 1,250)</extracomment>
        <translation>%1 毫秒</translation>
    </message>
    <message id="aiTrace.tokens.value">
        <source>in %1 · out %2</source>
        <extracomment>AI trace: token usage. %1 = input tokens, %2 = output tokens</extracomment>
        <translation>輸入 %1 · 輸出 %2</translation>
    </message>
    <message id="aiTrace.vision.sent">
        <source>%1/%2 sent</source>
        <extracomment>AI trace: images sent to the model. %1 = sent, %2 = attachments</extracomment>
        <translation>已傳送 %1/%2</translation>
    </message>
    <message id="aiTrace.vision.degraded">
        <source>retried without images</source>
        <extracomment>AI trace: sending images failed, retried without them</extracomment>
        <translation>已不帶圖片重試</translation>
    </message>
    <message id="aiTrace.vision.offPlatform">
        <source>off platform-wide</source>
        <extracomment>AI trace: image reading is turned off for the whole platform</extracomment>
        <translation>全平台已關閉</translation>
    </message>
    <message id="aiTrace.vision.offTenant">
        <source>off for this workspace</source>
        <extracomment>AI trace: image reading is turned off for this workspace</extracomment>
        <translation>此工作區已關閉</translation>
    </message>
    <message id="aiTrace.vision.offModel">
        <source>model has no vision</source>
        <extracomment>AI trace: the model cannot read images</extracomment>
        <translation>模型不支援圖片</translation>
    </message>
    <message id="aiTrace.intro">
        <source>How this AI reply was produced</source>
        <extracomment>Header above the overview in the AI trace sheet</extracomment>
        <translation>這則 AI 回覆是如何產生的</translation>
    </message>
    <message id="aiTrace.row.knowledgeMode">
        <source>Knowledge need</source>
        <extracomment>AI trace row label: how much evidence the question needed</extracomment>
        <translation>知識需求</translation>
    </message>
    <message id="aiTrace.row.retrieval">
        <source>Retrieval</source>
        <extracomment>AI trace row label: knowledge base search</extracomment>
        <translation>檢索</translation>
    </message>
    <message id="aiTrace.row.model">
        <source>Model</source>
        <extracomment>AI trace row label: the language model used</extracomment>
        <translation>模型</translation>
    </message>
    <message id="aiTrace.row.quality">
        <source>Quality gate</source>
        <extracomment>AI trace row label: whether the draft passed the quality check</extracomment>
        <translation>品質檢查</translation>
    </message>
    <message id="aiTrace.row.refusal">
        <source>Refused</source>
        <extracomment>AI trace row label: the AI refused to answer</extracomment>
        <translation>已拒答</translation>
    </message>
    <message id="aiTrace.row.handoff">
        <source>Handoff</source>
        <extracomment>AI trace row label: the conversation was handed to a human</extracomment>
        <translation>轉真人</translation>
    </message>
    <message id="aiTrace.section.citations">
        <source>Knowledge cited</source>
        <extracomment>AI trace section: knowledge base documents the reply was based on</extracomment>
        <translation>引用的知識</translation>
    </message>
    <message id="aiTrace.row.query">
        <source>Search query</source>
        <extracomment>AI trace row label: the text used to search the knowledge base</extracomment>
        <translation>搜尋查詢</translation>
    </message>
    <message id="aiTrace.citations.none">
        <source>Nothing was cited for this reply.</source>
        <extracomment>AI trace: the knowledge base was searched but nothing was cited</extracomment>
        <translation>此回覆未引用任何內容。</translation>
    </message>
    <message id="aiTrace.section.tools">
        <source>Tool calls</source>
        <extracomment>AI trace section: tools the AI called while answering</extracomment>
        <translation>工具呼叫</translation>
    </message>
    <message id="aiTrace.tools.none">
        <source>No tool calls</source>
        <extracomment>AI trace: the AI did not call any tools</extracomment>
        <translation>無工具呼叫</translation>
    </message>
    <message id="aiTrace.section.details">
        <source>Details</source>
        <extracomment>AI trace section: technical details</extracomment>
        <translation>詳細資訊</translation>
    </message>
    <message id="aiTrace.row.tokens">
        <source>Tokens</source>
        <extracomment>AI trace row label: token usage</extracomment>
        <translation>權杖</translation>
    </message>
    <message id="aiTrace.row.supportState">
        <source>Detected state</source>
        <extracomment>AI trace row label: the support state the classifier detected</extracomment>
        <translation>偵測到的狀態</translation>
    </message>
    <message id="aiTrace.row.vision">
        <source>Images</source>
        <extracomment>AI trace row label: whether images were sent to the model</extracomment>
        <translation>圖片</translation>
    </message>
    <message id="aiTrace.retrieval.cacheHit">
        <source>embedding cached</source>
        <extracomment>AI trace: the search embedding came from cache</extracomment>
        <translation>嵌入來自快取</translation>
    </message>
    <message id="aiTrace.section.steps">
        <source>Steps</source>
        <extracomment>AI trace section: pipeline steps</extracomment>
        <translation>步驟</translation>
    </message>
    <message id="aiConsent.dictation.title">
        <source>Dictation</source>
        <extracomment>Third-party AI notice: heading of the dictation (voice to text) row</extracomment>
        <translation>語音輸入</translation>
    </message>
    <message id="aiConsent.translation.title">
        <source>Translate</source>
        <extracomment>Third-party AI notice: heading of the translation row</extracomment>
        <translation>翻譯</translation>
    </message>
    <message id="aiConsent.dictation.body">
        <source>When you click the microphone, your voice recording is sent to OpenAI to turn it into text. Kestrio doesn’t keep the recording.</source>
        <extracomment>Third-party AI notice: what dictation sends and to whom</extracomment>
        <translation>當你點按麥克風時，你的錄音會傳送給 OpenAI 以轉為文字。Kestrio 不會保留錄音。</translation>
    </message>
    <message id="aiConsent.translation.body">
        <source>When you click Translate, the message or draft you chose is sent to OpenAI to translate it. It may include your customer’s name or other details.</source>
        <extracomment>Third-party AI notice: what translation sends and to whom</extracomment>
        <translation>當你點按「翻譯」時，你選擇的訊息或草稿會傳送給 OpenAI 進行翻譯。其中可能包含客戶的姓名或其他資訊。</translation>
    </message>
    <message id="aiConsent.retention">
        <source>OpenAI may keep this content for a limited time to prevent abuse. You can turn this off anytime in Settings › AI Features.</source>
        <extracomment>Third-party AI notice: retention and how to withdraw consent. Use the app&apos;s own names for Settings and AI Features.</extracomment>
        <translation>OpenAI 可能會在有限時間內保留這些內容以防止濫用。你可以隨時在「設定 › AI 功能」中關閉此功能。</translation>
    </message>
    <message id="aiConsent.otherDomain">
        <source>If you use a workspace on a domain you connected, Dictation and Translate go to that domain instead, and its operator decides which AI service is used.</source>
        <extracomment>Third-party AI notice and Settings › AI Features: what happens on a domain the user connected (Connect Domain) instead of the default Kestrio domain. Use the app&apos;s own words for “domain you connected”, Dictation and Translate.</extracomment>
        <translation>如果你使用的是你連接的網域上的工作區，語音輸入和翻譯會改為傳送到該網域，由其營運方決定使用哪個 AI 服務。</translation>
    </message>
    <message id="aiConsent.privacyLink">
        <source>Privacy details</source>
        <extracomment>Link on the third-party AI notice that opens the app privacy page</extracomment>
        <translation>隱私權詳細資訊</translation>
    </message>
    <message id="aiConsent.title">
        <source>Dictation and Translate use OpenAI</source>
        <extracomment>Title of the one-time notice shown before the first dictation or translation. OpenAI is a company name, do not translate.</extracomment>
        <translation>語音輸入和翻譯使用 OpenAI</translation>
    </message>
    <message id="aiConsent.intro">
        <source>To turn your voice into text and to translate messages, Kestrio sends content to OpenAI, a third-party AI service. Nothing is sent until you agree.</source>
        <extracomment>Intro paragraph of the third-party AI notice</extracomment>
        <translation>為了將你的語音轉為文字並翻譯訊息，Kestrio 會將內容傳送給第三方 AI 服務 OpenAI。在你同意之前不會傳送任何內容。</translation>
    </message>
    <message id="aiConsent.agree">
        <source>Agree and Continue</source>
        <extracomment>Button on the third-party AI notice: give consent and continue with dictation / translation</extracomment>
        <translation>同意並繼續</translation>
    </message>
    <message id="aiConsent.decline">
        <source>Not Now</source>
        <extracomment>Button on the third-party AI notice: don&apos;t send anything</extracomment>
        <translation>暫時不要</translation>
    </message>
    <message id="message.translate.panelLabel">
        <source>Translation</source>
        <extracomment>Small heading above the translated text shown under a message</extracomment>
        <translation>翻譯</translation>
    </message>
    <message id="aiFeatures.settings.rowFooter">
        <source>Dictation and Translate use OpenAI, a third-party AI service.</source>
        <extracomment>Footer under the AI Features row on the Settings screen</extracomment>
        <translation>語音輸入和翻譯使用第三方 AI 服務 OpenAI。</translation>
    </message>
    <message id="aiFeatures.settings.title">
        <source>AI Features</source>
        <extracomment>Settings row and page title for third-party AI consent (dictation and translation)</extracomment>
        <translation>AI 功能</translation>
    </message>
    <message id="aiFeatures.settings.on">
        <source>On</source>
        <extracomment>Settings › AI Features row value when consent is given</extracomment>
        <translation>開啟</translation>
    </message>
    <message id="aiFeatures.settings.off">
        <source>Off</source>
        <extracomment>Settings › AI Features row value when consent is not given</extracomment>
        <translation>關閉</translation>
    </message>
    <message id="aiFeatures.settings.footerOn">
        <source>When you use Dictation or Translate, content is sent to OpenAI. Turn this off to withdraw your consent.</source>
        <extracomment>Settings › AI Features footer while consent is given</extracomment>
        <translation>使用語音輸入或翻譯時，內容會傳送給 OpenAI。關閉此項即可撤回你的同意。</translation>
    </message>
    <message id="aiFeatures.settings.footerOff">
        <source>Nothing is sent to OpenAI. The next time you use Dictation or Translate, Kestrio will ask you first.</source>
        <extracomment>Settings › AI Features footer while consent is not given</extracomment>
        <translation>不會向 OpenAI 傳送任何內容。下次使用語音輸入或翻譯時，Kestrio 會先徵求你的同意。</translation>
    </message>
    <message id="aiFeatures.settings.toggle">
        <source>Allow Dictation and Translate</source>
        <extracomment>Settings › AI Features: switch that gives or withdraws consent</extracomment>
        <translation>允許語音輸入和翻譯</translation>
    </message>
    <message id="aiFeatures.settings.whatIsSent">
        <source>What’s sent</source>
        <extracomment>Settings › AI Features: section header above the dictation / translation explanations</extracomment>
        <translation>傳送的內容</translation>
    </message>
    <message id="message.translate.action">
        <source>Translate</source>
        <extracomment>Message context menu item: translate this incoming message</extracomment>
        <translation>翻譯</translation>
    </message>
    <message id="message.translate.hideTranslation">
        <source>Hide translation</source>
        <extracomment>Collapse the translation shown under a message (button under the bubble and context menu item)</extracomment>
        <translation>隱藏翻譯</translation>
    </message>
    <message id="message.translate.showTranslation">
        <source>Show translation</source>
        <extracomment>Switch a message to its translation</extracomment>
        <translation>顯示翻譯</translation>
    </message>
    <message id="message.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Incoming message translation in progress</extracomment>
        <translation>正在翻譯…</translation>
    </message>
    <message id="message.translate.retryShort">
        <source>Translation failed — retry</source>
        <extracomment>Small red button under a message after translating it failed; clicking it retries</extracomment>
        <translation>翻譯失敗 — 重試</translation>
    </message>
    <message id="message.translate.sameLanguage">
        <source>This message is already in your language.</source>
        <extracomment>Translation not needed: message is already in the app language</extracomment>
        <translation>此訊息已是你的語言。</translation>
    </message>
    <message id="composer.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Draft translation in progress</extracomment>
        <translation>正在翻譯…</translation>
    </message>
    <message id="composer.translate.button">
        <source>Translate</source>
        <extracomment>Composer button that translates the draft into the customer&apos;s language</extracomment>
        <translation>翻譯</translation>
    </message>
    <message id="composer.translate.chooseA11y">
        <source>Translate draft, choose a language</source>
        <extracomment>Spoken name of the Translate menu when the customer&apos;s language is unknown</extracomment>
        <translation>翻譯草稿，選擇語言</translation>
    </message>
    <message id="composer.translate.menuTitle">
        <source>Translate reply into</source>
        <extracomment>Title of the menu that picks which language the draft is translated into</extracomment>
        <translation>將回覆翻譯成</translation>
    </message>
    <message id="composer.translate.undo">
        <source>Undo translation</source>
        <extracomment>Button that restores the draft text from before translation</extracomment>
        <translation>復原翻譯</translation>
    </message>
    <message id="composer.translate.undoHint">
        <source>Puts back the text you wrote before translating.</source>
        <extracomment>Hint of the Undo translation button</extracomment>
        <translation>恢復翻譯前你寫的文字。</translation>
    </message>
    <message id="dictation.error.unavailable">
        <source>Voice dictation isn’t available here.</source>
        <extracomment>Dictation unavailable for another reason</extracomment>
        <translation>此處無法使用語音輸入。</translation>
    </message>
    <message id="neutral.dictationTurnedOff">
        <source>Voice dictation is turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>Dictation disabled by the workspace</extracomment>
        <translation>此工作區已關閉語音輸入。請聯絡工作區管理員。</translation>
    </message>
    <message id="dictation.error.rateLimitedSeconds">
        <source>Too many dictation requests. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>語音輸入要求過多。請在 %1 秒後重試。</translation>
    </message>
    <message id="dictation.error.rateLimited">
        <source>Too many dictation requests. Please wait a moment and try again.</source>
        <extracomment>Dictation rate limited</extracomment>
        <translation>語音輸入要求過多。請稍候再試。</translation>
    </message>
    <message id="dictation.error.upstreamRetryable">
        <source>Transcription failed: %1 Please try again.</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>轉寫失敗：%1 請重試。</translation>
    </message>
    <message id="dictation.error.upstream">
        <source>Transcription failed: %1</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>轉寫失敗：%1</translation>
    </message>
    <message id="dictation.error.unsupportedAudio">
        <source>The server didn’t accept this recording format. Please report this to your technical team.</source>
        <extracomment>Server rejected the audio format</extracomment>
        <translation>伺服器不接受此錄音格式。請告知你的技術團隊。</translation>
    </message>
    <message id="dictation.error.tooLong">
        <source>That recording is too long to transcribe. Keep it under two minutes.</source>
        <extracomment>Dictation recording too long</extracomment>
        <translation>錄音太長，無法轉寫。請控制在兩分鐘以內。</translation>
    </message>
    <message id="mac.dictation.permissionDenied">
        <source>No microphone is available. Connect one, or turn on an input in your desktop’s sound settings.</source>
        <extracomment>No microphone to record from: none is connected, or the desktop&apos;s sound settings turned the input off</extracomment>
        <translation>沒有可用的麥克風。請連接麥克風，或在桌面的聲音設定中開啟輸入裝置。</translation>
    </message>
    <message id="dictation.error.tooShort">
        <source>That recording was too short. Click the microphone, speak, then click the square to stop.</source>
        <extracomment>Dictation recording too short</extracomment>
        <translation>錄音太短。請點擊麥克風，說話，然後點擊方塊停止。</translation>
    </message>
    <message id="dictation.error.noSpeech">
        <source>No speech was recognized. Try again a little closer to the microphone.</source>
        <extracomment>Dictation returned an empty transcript</extracomment>
        <translation>未辨識到語音。請靠近麥克風一些再試一次。</translation>
    </message>
    <message id="dictation.error.recordingFailed">
        <source>Couldn’t start recording. Check that no other app is using the microphone, then try again.</source>
        <extracomment>Audio recorder failed to start</extracomment>
        <translation>無法開始錄音。請確認沒有其他 App 在使用麥克風，然後重試。</translation>
    </message>
    <message id="dictation.a11y.idle">
        <source>Dictate a reply</source>
        <extracomment>Spoken name of the dictation (microphone) button</extracomment>
        <translation>語音輸入回覆</translation>
    </message>
    <message id="dictation.a11y.recording">
        <source>Stop recording, %1 seconds so far</source>
        <extracomment>Spoken name of the dictation button while recording. %1 = seconds recorded</extracomment>
        <translation>停止錄音，已錄 %1 秒</translation>
    </message>
    <message id="dictation.a11y.transcribing">
        <source>Transcribing</source>
        <extracomment>Spoken name of the dictation button while the recording is transcribed</extracomment>
        <translation>正在轉寫</translation>
    </message>
    <message id="composer.translate.emptyDraft">
        <source>Write your reply first, then click Translate.</source>
        <extracomment>Clicked Translate with an empty draft</extracomment>
        <translation>請先寫好回覆，再點擊「翻譯」。</translation>
    </message>
    <message id="composer.translate.contextFailed">
        <source>Couldn’t check translation for this conversation. Please try again.</source>
        <extracomment>Could not load whether draft translation is available for this conversation</extracomment>
        <translation>無法確認此對話能否翻譯。請重試。</translation>
    </message>
    <message id="composer.translate.chooseLanguageFirst">
        <source>Choose a language to translate into first.</source>
        <extracomment>Clicked Translate before any target language is known or chosen</extracomment>
        <translation>請先選擇要翻譯成的語言。</translation>
    </message>
    <message id="composer.translate.draftChanged">
        <source>You edited the draft while it was being translated, so the translation wasn’t applied. Click Translate again.</source>
        <extracomment>Draft changed during translation</extracomment>
        <translation>翻譯期間你修改了草稿，因此未套用譯文。請再次點擊「翻譯」。</translation>
    </message>
    <message id="composer.translate.rateLimited">
        <source>Too many translations in a short time. Wait a minute and try again.</source>
        <extracomment>Draft translation rate limited</extracomment>
        <translation>短時間內翻譯次數過多。請等一分鐘再試。</translation>
    </message>
    <message id="neutral.translationUnavailableNow">
        <source>Translation isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>Draft translation temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>你的工作區目前無法使用翻譯。請聯絡工作區管理員。</translation>
    </message>
    <message id="composer.translate.failed">
        <source>Couldn’t translate right now. Please try again.</source>
        <extracomment>Draft translation failed</extracomment>
        <translation>暫時無法翻譯。請重試。</translation>
    </message>
</context>
</TS>

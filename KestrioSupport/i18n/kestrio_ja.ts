<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="error.offline">
        <source>No internet connection. Check your connection and try again.</source>
        <extracomment>Network error: device is offline</extracomment>
        <translation>インターネットに接続されていません。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="error.timedOut">
        <source>The request timed out. Please try again.</source>
        <extracomment>Network error: request timed out</extracomment>
        <translation>リクエストがタイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message id="error.network">
        <source>Something went wrong with the network. Please try again.</source>
        <extracomment>Generic network error</extracomment>
        <translation>ネットワークで問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message id="error.validationField">
        <source>Invalid %1: %2</source>
        <extracomment>400 on a specific field. First %1 = field name (from the server), second %2 = server message</extracomment>
        <translation>%1が無効です: %2</translation>
    </message>
    <message id="neutral.featureNotEnabled">
        <source>This feature isn&apos;t enabled for your workspace. Ask your workspace admin.</source>
        <extracomment>A feature is not enabled for the workspace. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>この機能はワークスペースで有効になっていません。ワークスペースの管理者にお問い合わせください。</translation>
    </message>
    <message id="neutral.featureUnavailableNow">
        <source>This feature isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>A feature is temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>この機能は現在ワークスペースで利用できません。ワークスペースの管理者にお問い合わせください。</translation>
    </message>
    <message id="neutral.aiUnavailable">
        <source>AI replies aren’t available for this workspace right now. Ask your workspace admin.</source>
        <extracomment>AI handling cannot be resumed. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>このワークスペースでは現在AI返信を利用できません。ワークスペースの管理者にお問い合わせください。</translation>
    </message>
    <message id="error.generic">
        <source>Something went wrong. Please try again.</source>
        <extracomment>Generic error</extracomment>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message id="auth.storage.unreadable">
        <source>Your saved accounts can’t be read, so you can’t sign in. Unlock your keyring, then try again.</source>
        <extracomment>Sign-in screen, when the saved accounts cannot be read from the system keyring</extracomment>
        <translation>保存されたアカウントを読み取れないため、サインインできません。キーリングのロックを解除してから、もう一度お試しください。</translation>
    </message>
    <message id="neutral.permissionDenied">
        <source>You don’t have permission to do that.</source>
        <extracomment>Generic 403 without a feature gate</extracomment>
        <translation>この操作を行う権限がありません。</translation>
    </message>
    <message id="error.wait.later">
        <source>Please try again later.</source>
        <extracomment>No retry time known</extracomment>
        <translation>しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="error.wait.seconds">
        <source>Try again in %1 seconds.</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>%1秒後にもう一度お試しください。</translation>
    </message>
    <message id="error.wait.minutesSeconds">
        <source>Try again in %1 minutes %2 seconds.</source>
        <extracomment>First %1 = minutes, second %2 = seconds</extracomment>
        <translation>%1分%2秒後にもう一度お試しください。</translation>
    </message>
    <message id="error.wait.minutes">
        <source>Try again in %1 minutes.</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1分後にもう一度お試しください。</translation>
    </message>
    <message id="error.decoding">
        <source>The app couldn’t read the server’s response and may need an update. Please report this to your technical team.</source>
        <extracomment>The server response could not be decoded</extracomment>
        <translation>サーバーの応答を読み取れませんでした。アプリの更新が必要な可能性があります。技術担当チームに報告してください。</translation>
    </message>
    <message id="error.accountLocked">
        <source>Too many failed sign-in attempts, so this account is temporarily locked. %1</source>
        <extracomment>Account locked. %1 = sentence saying how long to wait</extracomment>
        <translation>サインインの失敗が多すぎるため、このアカウントは一時的にロックされています。%1</translation>
    </message>
    <message id="error.ipRateLimited">
        <source>Too many attempts from this device. %1</source>
        <extracomment>Rate limited. %1 = sentence saying how long to wait</extracomment>
        <translation>このデバイスからの試行回数が多すぎます。%1</translation>
    </message>
    <message id="error.sessionExpired">
        <source>Your session has expired. Please sign in again.</source>
        <extracomment>Session expired</extracomment>
        <translation>セッションの有効期限が切れました。もう一度サインインしてください。</translation>
    </message>
    <message id="error.notFound">
        <source>This couldn’t be found — it may have been deleted.</source>
        <extracomment>404</extracomment>
        <translation>見つかりませんでした。削除された可能性があります。</translation>
    </message>
    <message id="error.conflict">
        <source>Someone else just updated this conversation. Refresh and try again.</source>
        <extracomment>409 conflict</extracomment>
        <translation>この会話はたった今ほかのユーザーによって更新されました。更新してから、もう一度お試しください。</translation>
    </message>
    <message id="error.server">
        <source>The server is temporarily unavailable. Please try again shortly.</source>
        <extracomment>5xx</extracomment>
        <translation>サーバーが一時的に利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="error.unexpected">
        <source>Something went wrong (HTTP %1).</source>
        <extracomment>Unexpected HTTP status. %1 = status code</extracomment>
        <translation>問題が発生しました (HTTP %1)。</translation>
    </message>
    <message id="error.invalidCredentials">
        <source>Incorrect email or password.</source>
        <extracomment>Sign-in failed. Must not reveal whether the email exists.</extracomment>
        <translation>メールアドレスまたはパスワードが正しくありません。</translation>
    </message>
    <message id="error.passwordLoginUnavailable.setPassword">
        <source>This account doesn’t have a password yet. Click “Forgot password?” to set one, then sign in here.</source>
        <extracomment>Password sign-in failed because the account (created with Google) has no password. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>このアカウントにはまだパスワードがありません。「パスワードをお忘れですか?」をクリックしてパスワードを設定してから、ここでサインインしてください。</translation>
    </message>
    <message id="error.roleNotAllowed">
        <source>This account’s role can’t use the support app. Ask your workspace admin for access.</source>
        <extracomment>The account role is not allowed to use the app</extracomment>
        <translation>このアカウントのロールではサポートアプリを使用できません。ワークスペースの管理者にアクセス権を依頼してください。</translation>
    </message>
    <message id="auth.workspaceAmbiguous">
        <source>This email belongs to more than one workspace. Enter the workspace ID on the sign-in screen and try again.</source>
        <extracomment>Fallback when the account belongs to several workspaces</extracomment>
        <translation>このメールアドレスは複数のワークスペースに属しています。サインイン画面でワークスペースIDを入力して、もう一度お試しください。</translation>
    </message>
    <message id="error.emailLoginDisabled.tryLater">
        <source>Email and password sign-in is turned off right now, so you can’t sign in to the app. Please try again later.</source>
        <extracomment>Email/password sign-in is temporarily disabled for everyone. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>現在、メールアドレスとパスワードによるサインインが無効になっているため、アプリにサインインできません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="error.oauthDisabled">
        <source>This workspace has turned off Google sign-in. Use your email and password instead.</source>
        <extracomment>Google sign-in disabled by the workspace</extracomment>
        <translation>このワークスペースではGoogleでのサインインが無効になっています。メールアドレスとパスワードを使用してください。</translation>
    </message>
    <message id="error.aiConsentRequired">
        <source>Dictation and Translate are off. Turn them on in Settings › AI Features.</source>
        <extracomment>Shown if a dictation / translation request was blocked because the user hasn&apos;t agreed to the third-party AI notice</extracomment>
        <translation>音声入力と翻訳はオフになっています。[設定] › [AI機能] でオンにしてください。</translation>
    </message>
    <message id="status.open">
        <source>Open</source>
        <extracomment>Conversation status</extracomment>
        <translation>オープン</translation>
    </message>
    <message id="status.pending">
        <source>Pending</source>
        <extracomment>Conversation status</extracomment>
        <translation>保留中</translation>
    </message>
    <message id="status.resolved">
        <source>Resolved</source>
        <extracomment>Conversation status</extracomment>
        <translation>解決済み</translation>
    </message>
    <message id="status.snoozed">
        <source>Snoozed</source>
        <extracomment>Conversation status</extracomment>
        <translation>スヌーズ中</translation>
    </message>
    <message id="systemEvent.updated">
        <source>Conversation updated</source>
        <extracomment>Fallback text for a system event the app can&apos;t read</extracomment>
        <translation>会話が更新されました</translation>
    </message>
    <message id="systemEvent.agentJoinedAnonymous">
        <source>An agent joined the conversation</source>
        <extracomment>System event without agent name</extracomment>
        <translation>担当者が会話に参加しました</translation>
    </message>
    <message id="systemEvent.agentJoined">
        <source>%1 joined the conversation</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>%1が会話に参加しました</translation>
    </message>
    <message id="systemEvent.agentTransferredAnonymous">
        <source>Conversation transferred to another agent</source>
        <extracomment>System event without agent name</extracomment>
        <translation>会話がほかの担当者に転送されました</translation>
    </message>
    <message id="systemEvent.agentTransferred">
        <source>Conversation transferred to %1</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>会話が%1に転送されました</translation>
    </message>
    <message id="time.yesterday">
        <source>Yesterday</source>
        <extracomment>Inbox timestamp for a message from yesterday</extracomment>
        <translation>昨日</translation>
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
        <translation>Kestrioを終了</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="mac.menu.searchConversations">
        <source>Search Conversations</source>
        <extracomment>Menu command, shortcut Ctrl+F</extracomment>
        <translation>会話を検索</translation>
    </message>
    <message id="menu.view">
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message id="mac.menu.refresh">
        <source>Refresh</source>
        <extracomment>Menu command, shortcut Ctrl+R</extracomment>
        <translation>更新</translation>
    </message>
    <message id="mac.menu.conversation">
        <source>Conversation</source>
        <translation>会話</translation>
    </message>
    <message id="mac.menu.reply">
        <source>Reply</source>
        <extracomment>Menu command, shortcut Shift+Ctrl+R</extracomment>
        <translation>返信</translation>
    </message>
    <message id="mac.menu.sendReply">
        <source>Send Reply</source>
        <extracomment>Menu command, shortcut Ctrl+Return</extracomment>
        <translation>返信を送信</translation>
    </message>
    <message id="mac.menu.nextConversation">
        <source>Next Conversation</source>
        <extracomment>Menu command, shortcut Alt+Down</extracomment>
        <translation>次の会話</translation>
    </message>
    <message id="mac.menu.previousConversation">
        <source>Previous Conversation</source>
        <extracomment>Menu command, shortcut Alt+Up</extracomment>
        <translation>前の会話</translation>
    </message>
    <message id="menu.help">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="Contact Support">
        <source>Contact Support</source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="Terms of Service">
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message id="auth.workspaces.expired">
        <source>Your sign-in to %1 has expired. Sign in to it again to switch back.</source>
        <extracomment>Switching failed because that workspace&apos;s sign-in expired. %1 = workspace name</extracomment>
        <translation>%1へのサインインの有効期限が切れました。切り替えるには、もう一度サインインしてください。</translation>
    </message>
    <message id="auth.workspaces.signedOutInactive">
        <source>Your sign-in to %1 has expired. Add it again in Settings to keep getting its notifications.</source>
        <extracomment>Background check found that other workspaces&apos; sign-in expired. %1 = workspace name(s), comma separated</extracomment>
        <translation>%1へのサインインの有効期限が切れました。通知を引き続き受け取るには、設定でもう一度追加してください。</translation>
    </message>
    <message id="auth.workspaces.accountDeletedSwitched">
        <source>Your account in %1 was deleted. You’re now in %2.</source>
        <extracomment>After deleting the account in one workspace, the app moved to another. %1 = workspace where the account was deleted, %2 = workspace now shown</extracomment>
        <translation>%1のアカウントが削除されました。現在は%2にいます。</translation>
    </message>
    <message id="auth.workspaces.expiredSwitched">
        <source>Your sign-in to %1 has expired, so you’ve been switched to %2.</source>
        <extracomment>The current workspace&apos;s sign-in expired; the app moved to another one. %1 = expired workspace, %2 = workspace now shown</extracomment>
        <translation>%1へのサインインの有効期限が切れたため、%2に切り替わりました。</translation>
    </message>
    <message id="auth.workspaces.signOutOne.title">
        <source>Sign out of %1?</source>
        <extracomment>Confirm signing out of one workspace. %1 = workspace name</extracomment>
        <translation>%1からサインアウトしますか?</translation>
    </message>
    <message id="auth.workspaces.header">
        <source>Workspaces</source>
        <extracomment>Header of the signed-in workspaces in Settings</extracomment>
        <translation>ワークスペース</translation>
    </message>
    <message id="auth.server.workspaceOnServer">
        <source>%1 (%2)</source>
        <extracomment>A workspace and the domain (server) it is on. %1 = workspace name, %2 = domain name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="auth.server.caption">
        <source>Domain: %1</source>
        <extracomment>Caption under an account row or a sign-in form. %1 = domain name</extracomment>
        <translation>ドメイン: %1</translation>
    </message>
    <message id="auth.server.link.confirmNamed">
        <source>Connect domain “%1” (%2)?</source>
        <extracomment>Asked when a link offers a domain with a name. %1 = name from the link, %2 = domain</extracomment>
        <translation>ドメイン「%1」(%2) に接続しますか?</translation>
    </message>
    <message id="auth.server.link.confirm">
        <source>Connect domain %1?</source>
        <extracomment>Asked when a link offers a domain. %1 = domain</extracomment>
        <translation>ドメイン %1 に接続しますか?</translation>
    </message>
    <message id="auth.server.link.connected">
        <source>Domain “%1” connected. To sign in to it, choose it from the Domain menu.</source>
        <extracomment>After a link&apos;s domain was connected. %1 = the domain&apos;s name and address</extracomment>
        <translation>ドメイン「%1」に接続しました。サインインするには、[ドメイン] メニューで選択してください。</translation>
    </message>
    <message id="auth.server.error.insecure">
        <source>Only secure (https) addresses are supported.</source>
        <extracomment>A typed server address used plain http</extracomment>
        <translation>安全な (https) アドレスのみ使用できます。</translation>
    </message>
    <message id="auth.server.error.invalid">
        <source>That isn’t a valid domain. Check it and try again.</source>
        <extracomment>A typed server address could not be used</extracomment>
        <translation>有効なドメインではありません。確認して、もう一度お試しください。</translation>
    </message>
    <message id="auth.server.remove.title">
        <source>Remove “%1”?</source>
        <extracomment>Title of the confirmation before removing a domain. %1 = domain name</extracomment>
        <translation>「%1」を削除しますか?</translation>
    </message>
    <message id="auth.server.inUse.title">
        <source>“%1” is still in use</source>
        <extracomment>Title shown instead of removing a domain that a signed-in workspace still uses. %1 = domain name</extracomment>
        <translation>「%1」はまだ使用中です</translation>
    </message>
    <message id="auth.workspaceField.needed">
        <source>This email belongs to more than one workspace. Enter the workspace ID your admin gave you, then click Sign In again.</source>
        <extracomment>Sign-in needs a workspace ID</extracomment>
        <translation>このメールアドレスは複数のワークスペースに属しています。管理者から伝えられたワークスペースIDを入力し、もう一度 [サインイン] をクリックしてください。</translation>
    </message>
    <message id="auth.invalidCredentialsOrWorkspace">
        <source>Incorrect email, password, or workspace ID.</source>
        <extracomment>Sign-in failed with a workspace ID filled in. Must not reveal which part is wrong.</extracomment>
        <translation>メールアドレス、パスワード、またはワークスペースIDが正しくありません。</translation>
    </message>
    <message id="Sign in with your workspace account">
        <source>Sign in with your workspace account</source>
        <extracomment>Subtitle of the sign-in screen</extracomment>
        <translation>ワークスペースのアカウントでサインイン</translation>
    </message>
    <message id="auth.storage.retry">
        <source>Try Again</source>
        <extracomment>Button under the message that the saved accounts cannot be read; reads them again</extracomment>
        <translation>再試行</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <extracomment>Placeholder of an e-mail field</extracomment>
        <translation>メールアドレス</translation>
    </message>
    <message id="Password">
        <source>Password</source>
        <extracomment>Placeholder of the password field</extracomment>
        <translation>パスワード</translation>
    </message>
    <message id="auth.server.setPassword">
        <source>Set a Password</source>
        <extracomment>Button under the message of an account without a password</extracomment>
        <translation>パスワードを設定</translation>
    </message>
    <message id="Sign In">
        <source>Sign In</source>
        <extracomment>Button that signs in</extracomment>
        <translation>サインイン</translation>
    </message>
    <message id="Forgot password?">
        <source>Forgot password?</source>
        <extracomment>Button that opens the password reset sheet</extracomment>
        <translation>パスワードをお忘れですか?</translation>
    </message>
    <message id="auth.workspaceField.placeholder">
        <source>Workspace</source>
        <extracomment>Placeholder of the workspace ID field on the sign-in screen</extracomment>
        <translation>ワークスペース</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <extracomment>Cancel button
----------
Generic cancel button</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message id="auth.workspacePicker.title">
        <source>Choose a Workspace</source>
        <extracomment>Title of the workspace picker</extracomment>
        <translation>ワークスペースを選択</translation>
    </message>
    <message id="auth.workspacePicker.message">
        <source>This email belongs to more than one workspace. Choose the one you want to open.</source>
        <extracomment>Header of the workspace picker</extracomment>
        <translation>このメールアドレスは複数のワークスペースに属しています。開くワークスペースを選択してください。</translation>
    </message>
    <message id="auth.workspacePicker.lastUsed">
        <source>Last used</source>
        <extracomment>Tag on the workspace the agent last signed in to</extracomment>
        <translation>前回使用</translation>
    </message>
    <message id="auth.server.label">
        <source>Domain</source>
        <extracomment>Label of the domain menu</extracomment>
        <translation>ドメイン</translation>
    </message>
    <message id="auth.server.connect.option">
        <source>Connect Domain…</source>
        <extracomment>Menu item that opens the connect-domain sheet</extracomment>
        <translation>ドメインに接続…</translation>
    </message>
    <message id="auth.server.connect.title">
        <source>Connect Domain</source>
        <extracomment>Title of the connect-domain sheet</extracomment>
        <translation>ドメインに接続</translation>
    </message>
    <message id="auth.server.connect.checking">
        <source>Checking domain…</source>
        <extracomment>Accessibility label of the spinner while a domain is checked</extracomment>
        <translation>ドメインを確認しています…</translation>
    </message>
    <message id="auth.server.connect.confirm">
        <source>Connect</source>
        <extracomment>Button that connects the domain</extracomment>
        <translation>接続</translation>
    </message>
    <message id="auth.server.link.caution">
        <source>Only connect it if you trust where this link came from.</source>
        <extracomment>Caution under the question of an add-server link</extracomment>
        <translation>このリンクの送信元が信頼できる場合にのみ接続してください。</translation>
    </message>
    <message id="auth.server.connect.domainPlaceholder">
        <source>e.g. help.example.com</source>
        <extracomment>Placeholder of the domain field. Do not translate the example domain.</extracomment>
        <translation>例: help.example.com</translation>
    </message>
    <message id="auth.server.connect.nameLabel">
        <source>Name</source>
        <extracomment>Label of the domain&apos;s name field</extracomment>
        <translation>名前</translation>
    </message>
    <message id="auth.server.connect.namePlaceholder">
        <source>Optional</source>
        <extracomment>Placeholder of the domain&apos;s name field</extracomment>
        <translation>省略可</translation>
    </message>
    <message id="auth.server.connect.footer">
        <source>Enter the domain your workspace admin gave you, or paste a link to it. The name is only shown on this device.</source>
        <extracomment>Footer under the domain fields</extracomment>
        <translation>ワークスペースの管理者から伝えられたドメインを入力するか、そのリンクを貼り付けてください。名前はこのデバイスにのみ表示されます。</translation>
    </message>
    <message id="Forgot Password">
        <source>Forgot Password</source>
        <extracomment>Title of the password reset sheet</extracomment>
        <translation>パスワードの再設定</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Button that closes the password reset sheet
----------
Closes the image viewer</extracomment>
        <translation>完了</translation>
    </message>
    <message id="Enter the email address you use to sign in. We’ll send you a link to set a new password.">
        <source>Enter the email address you use to sign in. We’ll send you a link to set a new password.</source>
        <extracomment>Header of the password reset form</extracomment>
        <translation>サインインに使用するメールアドレスを入力してください。新しいパスワードを設定するためのリンクをお送りします。</translation>
    </message>
    <message id="Send Reset Link">
        <source>Send Reset Link</source>
        <extracomment>Button that asks the server to mail a password reset link</extracomment>
        <translation>再設定リンクを送信</translation>
    </message>
    <message id="Check your email">
        <source>Check your email</source>
        <extracomment>Header after a password reset link was requested</extracomment>
        <translation>メールを確認してください</translation>
    </message>
    <message id="Next steps">
        <source>Next steps</source>
        <extracomment>Title of the steps after a password reset link was requested</extracomment>
        <translation>次の手順</translation>
    </message>
    <message id="Choose a new password there.">
        <source>Choose a new password there.</source>
        <extracomment>Password reset, step 2</extracomment>
        <translation>そこで新しいパスワードを設定します。</translation>
    </message>
    <message id="Come back to this app and sign in with the new password.">
        <source>Come back to this app and sign in with the new password.</source>
        <extracomment>Password reset, step 3</extracomment>
        <translation>このアプリに戻り、新しいパスワードでサインインします。</translation>
    </message>
    <message id="If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.">
        <source>If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.</source>
        <extracomment>Note after a password reset link was requested</extracomment>
        <translation>メールアドレスを複数のワークスペースで使用している場合、メールにはワークスペースごとのリンクが記載されています。サインインするワークスペースのリンクを使用してください。</translation>
    </message>
    <message id="Use a different email">
        <source>Use a different email</source>
        <extracomment>Button back to the password reset form</extracomment>
        <translation>別のメールアドレスを使用</translation>
    </message>
    <message id="If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.">
        <source>If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.</source>
        <extracomment>Note on the password reset sheet. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>Googleで作成したアカウントには、まだパスワードがありません。このままリンクを送信し、パスワードを設定してから、ここでサインインしてください。</translation>
    </message>
    <message id="login.legal.prefix">
        <source>By signing in, you agree to our </source>
        <extracomment>Legal notice, part 1 of 5. Keep the trailing space in languages that put spaces between words.</extracomment>
        <translation>サインインすると、</translation>
    </message>
    <message id="login.legal.terms">
        <source>Terms of Service</source>
        <extracomment>Legal notice, part 2 of 5: link to the Terms of Service</extracomment>
        <translation>利用規約</translation>
    </message>
    <message id="login.legal.and">
        <source> and </source>
        <extracomment>Legal notice, part 3 of 5. Keep both spaces in languages that use spaces.</extracomment>
        <translation>と</translation>
    </message>
    <message id="login.legal.privacy">
        <source>Privacy Policy</source>
        <extracomment>Legal notice, part 4 of 5: link to the Privacy Policy</extracomment>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="login.legal.suffix">
        <source>.</source>
        <extracomment>Legal notice, part 5 of 5: the end of the sentence</extracomment>
        <translation>に同意したものとみなされます。</translation>
    </message>
    <message id="auth.server.defaultOption">
        <source>Kestrio (Default)</source>
        <extracomment>The built-in domain in the Domain menu. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>Kestrio (デフォルト)</translation>
    </message>
    <message id="passwordReset.confirmation">
        <source>If an account exists for %1, we’ve sent a password reset link to that address.</source>
        <extracomment>Shown after requesting a reset. MUST stay conditional so it never reveals whether the account exists. %1 = email entered</extracomment>
        <translation>%1のアカウントが存在する場合は、そのアドレスにパスワード再設定リンクを送信しました。</translation>
    </message>
    <message id="passwordReset.rateLimited">
        <source>Too many requests. Please wait a moment and try again.</source>
        <extracomment>Password reset rate limited, wait time unknown</extracomment>
        <translation>リクエストが多すぎます。しばらく待ってから、もう一度お試しください。</translation>
    </message>
    <message id="passwordReset.rateLimitedMinute">
        <source>Too many requests. Please try again in about a minute.</source>
        <extracomment>Password reset rate limited for about a minute</extracomment>
        <translation>リクエストが多すぎます。1分ほどしてからもう一度お試しください。</translation>
    </message>
    <message id="passwordReset.rateLimitedMinutes">
        <source>Too many requests. Please try again in about %1 minutes.</source>
        <extracomment>Password reset rate limited. %1 = minutes (always 2 or more)</extracomment>
        <translation>リクエストが多すぎます。約%1分後にもう一度お試しください。</translation>
    </message>
    <message id="passwordReset.invalidToken">
        <source>This reset link is no longer valid. Request a new one.</source>
        <extracomment>Reset link invalid, expired or used</extracomment>
        <translation>この再設定リンクは無効になりました。新しいリンクをリクエストしてください。</translation>
    </message>
    <message id="auth.server.error.default">
        <source>That’s the default domain. Choose “Kestrio (Default)” instead.</source>
        <extracomment>The typed address is the built-in domain. The quoted text must match auth.server.defaultOption (the built-in entry of the Domain menu) exactly.</extracomment>
        <translation>これはデフォルトのドメインです。代わりに「Kestrio (デフォルト)」を選択してください。</translation>
    </message>
    <message id="auth.server.error.unreachable">
        <source>Couldn’t connect to this domain. Check it and your internet connection, then try again.</source>
        <extracomment>The domain did not answer</extracomment>
        <translation>このドメインに接続できませんでした。ドメインとインターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="auth.server.error.passwordLoginDisabled">
        <source>This domain doesn’t allow signing in to the app with an email and password.</source>
        <extracomment>The domain refuses password sign-in in the app</extracomment>
        <translation>このドメインでは、メールアドレスとパスワードによるアプリへのサインインが許可されていません。</translation>
    </message>
    <message id="auth.server.error.reservedName">
        <source>This name can’t include “Kestrio”. Choose a different name, or leave it empty to use the domain.</source>
        <extracomment>The domain&apos;s name reads as the product&apos;s own domain. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>この名前には「Kestrio」を含めることができません。別の名前を選ぶか、空欄にしてドメインを使用してください。</translation>
    </message>
    <message id="conversation.pin.limit">
        <source>You can pin up to %1 conversations. Unpin one to make room.</source>
        <extracomment>%1 = maximum number of pinned conversations</extracomment>
        <translation>ピン留めできる会話は%1件までです。空きを作るには、いずれかのピン留めを外してください。</translation>
    </message>
    <message id="conversation.pin.limitUnknown">
        <source>You&apos;ve pinned as many conversations as you can. Unpin one to make room.</source>
        <extracomment>Pin limit reached, limit unknown</extracomment>
        <translation>ピン留めできる会話の上限に達しました。空きを作るには、いずれかのピン留めを外してください。</translation>
    </message>
    <message id="inbox.filter.everyone">
        <source>Everyone</source>
        <extracomment>Assignment filter: conversations assigned to anyone</extracomment>
        <translation>全員</translation>
    </message>
    <message id="inbox.filter.assignedToMe">
        <source>Assigned to me</source>
        <extracomment>Assignment filter</extracomment>
        <translation>自分に割り当て</translation>
    </message>
    <message id="inbox.filter.unassigned">
        <source>Unassigned</source>
        <extracomment>Assignment filter: conversations with no assignee</extracomment>
        <translation>未割り当て</translation>
    </message>
    <message id="inbox.filter.all">
        <source>All</source>
        <extracomment>Status filter chip: all statuses</extracomment>
        <translation>すべて</translation>
    </message>
    <message id="conversation.history.loading">
        <source>Loading earlier messages</source>
        <extracomment>Shown while older messages load</extracomment>
        <translation>以前のメッセージを読み込んでいます</translation>
    </message>
    <message id="conversation.history.beginning">
        <source>Beginning of conversation</source>
        <extracomment>Marker at the top of a conversation when there are no older messages</extracomment>
        <translation>会話の始まり</translation>
    </message>
    <message id="conversation.history.failed">
        <source>Couldn&apos;t load earlier messages.</source>
        <extracomment>Older messages failed to load</extracomment>
        <translation>以前のメッセージを読み込めませんでした。</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <extracomment>Generic retry button</extracomment>
        <translation>再試行</translation>
    </message>
    <message id="conversation.typingIndicator">
        <source>Visitor is typing</source>
        <extracomment>What a screen reader says for the dots shown while the visitor types</extracomment>
        <translation>訪問者が入力中です</translation>
    </message>
    <message id="notice.dismiss">
        <source>Dismiss</source>
        <extracomment>Screen-reader name of the button that closes a notice</extracomment>
        <translation>閉じる</translation>
    </message>
    <message id="conversation.focus.tooOld">
        <source>That message is older than the 50 most recent ones shown here.</source>
        <extracomment>Jumping to a flagged message that is not among the loaded recent messages</extracomment>
        <translation>このメッセージは、ここに表示されている最新50件より前のものです。</translation>
    </message>
    <message id="message.dateDivider.today">
        <source>Today</source>
        <extracomment>Date divider in the conversation for messages sent today</extracomment>
        <translation>今日</translation>
    </message>
    <message id="Copy message">
        <source>Copy message</source>
        <extracomment>Context-menu item that copies a message&apos;s text</extracomment>
        <translation>メッセージをコピー</translation>
    </message>
    <message id="moderation.report.menu">
        <source>Report</source>
        <extracomment>Long-press menu on a visitor message: submenu to report it (reasons follow)</extracomment>
        <translation>報告</translation>
    </message>
    <message id="Delete message">
        <source>Delete message</source>
        <extracomment>Context-menu item that deletes a message for everyone</extracomment>
        <translation>メッセージを削除</translation>
    </message>
    <message id="composer.internalNote.toggle">
        <source>Internal note</source>
        <extracomment>Composer chip that switches between a public reply and an internal note</extracomment>
        <translation>社内メモ</translation>
    </message>
    <message id="composer.placeholder.internalNote">
        <source>Write an internal note…</source>
        <extracomment>Composer placeholder in internal note mode</extracomment>
        <translation>社内メモを入力…</translation>
    </message>
    <message id="composer.placeholder.reply">
        <source>Write a reply…</source>
        <extracomment>Composer placeholder</extracomment>
        <translation>返信を入力…</translation>
    </message>
    <message id="composer.internalNote.banner">
        <source>Internal note — the customer won’t see this</source>
        <extracomment>Shown inside the composer while internal note mode is on</extracomment>
        <translation>社内メモ — お客様には表示されません</translation>
    </message>
    <message id="composer.send">
        <source>Send</source>
        <extracomment>Spoken name of the composer&apos;s send button</extracomment>
        <translation>送信</translation>
    </message>
    <message id="Inbox">
        <source>Inbox</source>
        <translation>受信トレイ</translation>
    </message>
    <message id="Assigned to">
        <source>Assigned to</source>
        <translation>担当者</translation>
    </message>
    <message id="Clear filters">
        <source>Clear filters</source>
        <translation>フィルターをクリア</translation>
    </message>
    <message id="Search name, email, or message">
        <source>Search name, email, or message</source>
        <translation>名前、メールアドレス、メッセージを検索</translation>
    </message>
    <message id="conversation.pin.pin">
        <source>Pin</source>
        <extracomment>Pin a conversation to the top of the inbox</extracomment>
        <translation>ピン留め</translation>
    </message>
    <message id="conversation.pin.unpin">
        <source>Unpin</source>
        <extracomment>Unpin a conversation</extracomment>
        <translation>ピン留めを外す</translation>
    </message>
    <message id="Resolve">
        <source>Resolve</source>
        <translation>解決</translation>
    </message>
    <message id="Something went wrong">
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>未読</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="inbox.noMessageContent">
        <source>(No message content)</source>
        <extracomment>Inbox row preview when the last message has no text</extracomment>
        <translation>(メッセージの内容なし)</translation>
    </message>
    <message id="AI">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="conversation.pin.a11y">
        <source>Pinned</source>
        <extracomment>Screen reader: this conversation is pinned</extracomment>
        <translation>ピン留め済み</translation>
    </message>
    <message id="conversation.rating.a11y">
        <source>Rated %1 out of 5</source>
        <extracomment>Screen reader: the visitor&apos;s rating. %1 = the score</extracomment>
        <translation>評価: 5段階中%1</translation>
    </message>
    <message id="conversation.pin.section">
        <source>Pinned</source>
        <extracomment>Inbox section header for pinned conversations</extracomment>
        <translation>ピン留め</translation>
    </message>
    <message id="conversation.pin.otherSection">
        <source>Conversations</source>
        <extracomment>Inbox section header for the non-pinned conversations</extracomment>
        <translation>会話</translation>
    </message>
    <message id="inbox.empty">
        <source>No conversations yet</source>
        <extracomment>Inbox empty state</extracomment>
        <translation>まだ会話はありません</translation>
    </message>
    <message id="inbox.emptyFiltered">
        <source>No conversations match these filters</source>
        <extracomment>Inbox empty state with filters applied</extracomment>
        <translation>フィルターに一致する会話はありません</translation>
    </message>
    <message id="Reload">
        <source>Reload</source>
        <extracomment>Button that loads a conversation again after it failed to load</extracomment>
        <translation>再読み込み</translation>
    </message>
    <message id="inbox.split.placeholder">
        <source>Select a conversation</source>
        <extracomment>Shown in the right column of the inbox when no conversation is selected</extracomment>
        <translation>会話を選択してください</translation>
    </message>
    <message id="inbox.more.a11y">
        <source>More</source>
        <extracomment>Screen reader: the inbox&apos;s menu of further actions</extracomment>
        <translation>その他</translation>
    </message>
    <message id="bulkResolve.menuTitle">
        <source>Resolve All Conversations…</source>
        <extracomment>Inbox menu item that resolves every unresolved conversation in the workspace</extracomment>
        <translation>すべての会話を解決…</translation>
    </message>
    <message id="bulkResolve.confirmTitle">
        <source>Mark all conversations as resolved?</source>
        <extracomment>Confirmation title for bulk resolve</extracomment>
        <translation>すべての会話を解決済みにしますか?</translation>
    </message>
    <message id="bulkResolve.confirmMessage">
        <source>This resolves every unresolved conversation in the whole workspace — not just the ones your filters are showing right now. Those visitors&apos; ongoing chats will end too, and this can&apos;t be undone in one click.</source>
        <extracomment>Bulk resolve warning. Must make clear that the scope is the whole workspace, not the current filter.</extracomment>
        <translation>現在フィルターで表示されている会話だけでなく、ワークスペース全体の未解決の会話がすべて解決済みになります。それらの訪問者との進行中のチャットも終了し、ワンクリックで元に戻すことはできません。</translation>
    </message>
    <message id="bulkResolve.confirmButton">
        <source>Resolve All</source>
        <extracomment>Destructive confirm button for bulk resolve</extracomment>
        <translation>すべて解決</translation>
    </message>
    <message id="common.done">
        <source>Done</source>
        <extracomment>Generic done button</extracomment>
        <translation>完了</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentView">
        <source>%1 asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: an agent sent the visitor a rating card. %1 = agent name. Agent&apos;s point of view (not &apos;you&apos;).</extracomment>
        <translation>%1が訪問者にこのチャットの評価を依頼しました</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentViewNoName">
        <source>Asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: the visitor was sent a rating card (sent automatically, or agent name unknown)</extracomment>
        <translation>訪問者にこのチャットの評価を依頼しました</translation>
    </message>
    <message id="systemEvent.visitorEnded">
        <source>The visitor ended the conversation</source>
        <extracomment>System event (platform template visitor_ended)</extracomment>
        <translation>訪問者が会話を終了しました</translation>
    </message>
    <message id="systemEvent.conversationRated">
        <source>The visitor ended the conversation and rated it</source>
        <extracomment>System event (platform template conversation_rated) without the stars; the stars follow after a space</extracomment>
        <translation>訪問者が会話を終了して評価しました</translation>
    </message>
    <message id="systemEvent.visitorRated">
        <source>The visitor rated the conversation</source>
        <extracomment>System event: rating received but the score could not be read</extracomment>
        <translation>訪問者が会話を評価しました</translation>
    </message>
    <message id="systemEvent.ratingCardDismissed">
        <source>Visitor chose to keep chatting (not rated)</source>
        <extracomment>System event (platform template rating_card_dismissed)</extracomment>
        <translation>訪問者はチャットの継続を選びました (評価なし)</translation>
    </message>
    <message id="saved.status.todo">
        <source>To do</source>
        <extracomment>Status of a flagged message (follow-up to-do), not a conversation status</extracomment>
        <translation>未対応</translation>
    </message>
    <message id="saved.status.done">
        <source>Done</source>
        <extracomment>Status of a flagged message: follow-up completed</extracomment>
        <translation>対応済み</translation>
    </message>
    <message id="message.translate.rateLimited">
        <source>Too many translations at once. Try again in a minute.</source>
        <extracomment>Translation rate limited, no wait time known</extracomment>
        <translation>同時に翻訳できる数を超えました。1分後にもう一度お試しください。</translation>
    </message>
    <message id="message.translate.rateLimitedSeconds">
        <source>Too many translations at once. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>同時に翻訳できる数を超えました。%1秒後にもう一度お試しください。</translation>
    </message>
    <message id="message.audio.a11yDuration">
        <source>Voice message, %1</source>
        <extracomment>VoiceOver label of a voice message. %1 = duration, e.g. 0:42</extracomment>
        <translation>ボイスメッセージ、%1</translation>
    </message>
    <message id="message.audio.a11yName">
        <source>Voice message %1</source>
        <extracomment>VoiceOver label of a voice message without known duration. %1 = file name</extracomment>
        <translation>ボイスメッセージ %1</translation>
    </message>
    <message id="message.translate.unavailable">
        <source>Translation isn&apos;t available right now. Try again later.</source>
        <extracomment>Translation service unavailable</extracomment>
        <translation>現在、翻訳を利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="message.translate.notFound">
        <source>This message no longer exists.</source>
        <extracomment>Message to translate was deleted</extracomment>
        <translation>このメッセージはもう存在しません。</translation>
    </message>
    <message id="message.translate.unsupportedLocale">
        <source>Translation into this language isn&apos;t supported.</source>
        <extracomment>Target language not supported</extracomment>
        <translation>この言語への翻訳には対応していません。</translation>
    </message>
    <message id="message.translate.tooLong">
        <source>This message is too long to translate.</source>
        <extracomment>Message too long to translate</extracomment>
        <translation>このメッセージは長すぎるため翻訳できません。</translation>
    </message>
    <message id="message.translate.failed">
        <source>Couldn&apos;t translate this message. Try again.</source>
        <extracomment>Translation failed</extracomment>
        <translation>このメッセージを翻訳できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="message.receipt.read">
        <source>Read</source>
        <extracomment>Read receipt under an outgoing message: the visitor has read it</extracomment>
        <translation>既読</translation>
    </message>
    <message id="message.receipt.delivered">
        <source>Delivered</source>
        <extracomment>Read receipt under an outgoing message: delivered to the visitor</extracomment>
        <translation>配信済み</translation>
    </message>
    <message id="message.meta.visitor">
        <source>Visitor</source>
        <extracomment>Prefix before the time under a visitor&apos;s message, e.g. &apos;Visitor · 3h&apos;</extracomment>
        <translation>訪問者</translation>
    </message>
    <message id="message.meta.internalNote">
        <source>Internal note</source>
        <extracomment>Prefix before the time under an internal note, e.g. &apos;Internal note · 3h&apos;</extracomment>
        <translation>社内メモ</translation>
    </message>
    <message id="message.origin.system">
        <source>System</source>
        <extracomment>Badge on a message sent by the system</extracomment>
        <translation>システム</translation>
    </message>
    <message id="moderation.report.harassment">
        <source>Harassment or Abuse</source>
        <extracomment>Report reason: harassment or abusive language</extracomment>
        <translation>嫌がらせまたは暴言</translation>
    </message>
    <message id="moderation.report.spam">
        <source>Spam</source>
        <extracomment>Report reason: spam</extracomment>
        <translation>スパム</translation>
    </message>
    <message id="moderation.report.inappropriate">
        <source>Inappropriate Content</source>
        <extracomment>Report reason: inappropriate or offensive content</extracomment>
        <translation>不適切なコンテンツ</translation>
    </message>
    <message id="moderation.report.other">
        <source>Other</source>
        <extracomment>Report reason: anything else</extracomment>
        <translation>その他</translation>
    </message>
    <message id="composer.reply.attachmentOnly">
        <source>Attachment</source>
        <extracomment>Quote preview when the quoted message has no text (attachment only)</extracomment>
        <translation>添付ファイル</translation>
    </message>
    <message id="conversation.anonymousVisitor">
        <source>Anonymous Visitor</source>
        <extracomment>Fallback name for a visitor without name or email</extracomment>
        <translation>匿名の訪問者</translation>
    </message>
    <message id="bulkResolve.doneNone">
        <source>No conversations needed resolving.</source>
        <extracomment>Bulk resolve result: nothing to resolve</extracomment>
        <translation>解決が必要な会話はありませんでした。</translation>
    </message>
    <message id="bulkResolve.done">
        <source>Marked %1 conversations as resolved.</source>
        <extracomment>Bulk resolve result. %1 = number of conversations resolved</extracomment>
        <translation>%1件の会話を解決済みにしました。</translation>
    </message>
    <message id="alert.unavailable.title">
        <source>Can&apos;t do that yet</source>
        <extracomment>Alert title when the workspace does not allow this action; retrying won&apos;t help</extracomment>
        <translation>この操作はまだできません</translation>
    </message>
    <message id="common.gotIt">
        <source>Got it</source>
        <extracomment>Acknowledge button on an informational alert</extracomment>
        <translation>了解</translation>
    </message>
    <message id="alert.failure.title">
        <source>Something went wrong</source>
        <extracomment>Alert title when an action failed and may be retried</extracomment>
        <translation>問題が発生しました</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <extracomment>Generic OK button</extracomment>
        <translation>OK</translation>
    </message>
    <message id="conversation.notice.statusChanged">
        <source>Marked as %1.</source>
        <extracomment>Toast after changing status. %1 = status name (Open, Pending, Resolved, Snoozed)</extracomment>
        <translation>%1にしました。</translation>
    </message>
    <message id="conversation.notice.aiOff">
        <source>AI auto-handling is now off for this conversation.</source>
        <extracomment>Toast after the agent&apos;s reply took the conversation over from the AI</extracomment>
        <translation>この会話のAI自動対応はオフになりました。</translation>
    </message>
    <message id="conversation.notice.assigned">
        <source>Assigned to %1.</source>
        <extracomment>Toast after assigning. %1 = teammate name</extracomment>
        <translation>%1に割り当てました。</translation>
    </message>
    <message id="conversation.notice.unassigned">
        <source>Unassigned.</source>
        <extracomment>Toast after removing the assignee</extracomment>
        <translation>割り当てを解除しました。</translation>
    </message>
    <message id="conversation.notice.aiResumed">
        <source>AI is handling this conversation again. New messages get an AI reply first.</source>
        <extracomment>Toast after resuming AI handling</extracomment>
        <translation>AIがこの会話の対応を再開しました。新しいメッセージにはまずAIが返信します。</translation>
    </message>
    <message id="composer.reply.quoteRejectedNotFound">
        <source>The message you quoted was deleted or isn’t part of this conversation. The quote was removed — click Send again.</source>
        <extracomment>Server rejected the reply because the quoted message no longer exists</extracomment>
        <translation>引用したメッセージは削除されたか、この会話のものではありません。引用を削除しました。もう一度 [送信] をクリックしてください。</translation>
    </message>
    <message id="composer.reply.quoteRejectedInternal">
        <source>Internal notes can only be quoted in another internal note. The quote was removed — click Send again.</source>
        <extracomment>Server rejected a public reply quoting an internal note</extracomment>
        <translation>社内メモは別の社内メモでのみ引用できます。引用を削除しました。もう一度 [送信] をクリックしてください。</translation>
    </message>
    <message id="rating.card.sent">
        <source>Rating card sent.</source>
        <extracomment>Toast after sending a rating card</extracomment>
        <translation>評価カードを送信しました。</translation>
    </message>
    <message id="rating.card.platformDisabled">
        <source>Ratings are turned off for this platform.</source>
        <extracomment>Rating cards are disabled platform-wide</extracomment>
        <translation>このプラットフォームでは評価がオフになっています。</translation>
    </message>
    <message id="neutral.ratingsTurnedOff">
        <source>Customer ratings are turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>CSAT ratings disabled by the workspace</extracomment>
        <translation>このワークスペースではお客様による評価がオフになっています。ワークスペースの管理者にお問い合わせください。</translation>
    </message>
    <message id="neutral.agentRatingCardsNotAllowed">
        <source>This workspace doesn’t allow agents to send rating cards. Ask your workspace admin.</source>
        <extracomment>Agents may not send rating cards in this workspace</extracomment>
        <translation>このワークスペースでは、担当者が評価カードを送信することは許可されていません。ワークスペースの管理者にお問い合わせください。</translation>
    </message>
    <message id="rating.card.alreadyRequested">
        <source>A rating card has already been sent for this conversation. Wait for the visitor to respond.</source>
        <extracomment>Cannot send rating card: one is pending</extracomment>
        <translation>この会話の評価カードは送信済みです。訪問者の回答をお待ちください。</translation>
    </message>
    <message id="rating.card.alreadyRated">
        <source>The visitor has already rated this conversation.</source>
        <extracomment>Cannot send rating card: already rated</extracomment>
        <translation>訪問者はこの会話をすでに評価しています。</translation>
    </message>
    <message id="rating.card.alreadyEnded">
        <source>The visitor already ended this conversation, so a rating card can’t be sent.</source>
        <extracomment>Cannot send rating card: visitor ended the chat</extracomment>
        <translation>訪問者がこの会話をすでに終了しているため、評価カードを送信できません。</translation>
    </message>
    <message id="rating.card.conversationResolved">
        <source>This conversation is resolved, so the visitor can’t see a rating card anymore.</source>
        <extracomment>Cannot send rating card: conversation resolved</extracomment>
        <translation>この会話は解決済みのため、訪問者は評価カードを表示できません。</translation>
    </message>
    <message id="conversation.gapFill.gap">
        <source>This conversation got busy while the app was in the background — some messages in between aren&apos;t shown here.</source>
        <extracomment>Notice after returning from background when too many messages arrived to backfill</extracomment>
        <translation>アプリがバックグラウンドにある間にこの会話が活発になりました。途中のメッセージの一部はここに表示されていません。</translation>
    </message>
    <message id="saved.notice.flagged">
        <source>Flagged for follow-up. It&apos;s now in Flagged messages.</source>
        <extracomment>Toast after flagging a message for follow-up</extracomment>
        <translation>フォローアップのフラグを付けました。[フラグ付きメッセージ] に表示されます。</translation>
    </message>
    <message id="saved.notice.unflagged">
        <source>Flag removed.</source>
        <extracomment>Toast after removing a flag</extracomment>
        <translation>フラグを外しました。</translation>
    </message>
    <message id="saved.notice.unflaggedByToggle">
        <source>Someone had already flagged this message, so your click removed that flag. Click Flag again to put it back.</source>
        <extracomment>The server toggled off an existing flag set by someone else</extracomment>
        <translation>このメッセージにはすでにほかのユーザーがフラグを付けていたため、今のクリックでそのフラグが外れました。元に戻すには、もう一度 [フラグ] をクリックしてください。</translation>
    </message>
    <message id="conversation.loadFailed">
        <source>Couldn’t load this conversation</source>
        <extracomment>Conversation failed to load</extracomment>
        <translation>この会話を読み込めませんでした</translation>
    </message>
    <message id="message.file.openA11ySized">
        <source>File %1, %2. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. First %1 = file name, second %2 = size</extracomment>
        <translation>ファイル %1、%2。クリックして開きます。</translation>
    </message>
    <message id="message.file.openA11y">
        <source>File %1. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. %1 = file name</extracomment>
        <translation>ファイル %1。クリックして開きます。</translation>
    </message>
    <message id="message.video.playA11yDuration">
        <source>Video %1, %2. Click to play.</source>
        <extracomment>Screen-reader label of a video. First %1 = file name, second %2 = duration</extracomment>
        <translation>動画 %1、%2。クリックして再生します。</translation>
    </message>
    <message id="message.video.playA11y">
        <source>Video %1. Click to play.</source>
        <extracomment>Screen-reader label of a video. %1 = file name</extracomment>
        <translation>動画 %1。クリックして再生します。</translation>
    </message>
    <message id="composer.sender.customer">
        <source>Customer</source>
        <extracomment>Sender name of a quoted customer message</extracomment>
        <translation>お客様</translation>
    </message>
    <message id="composer.sender.agent">
        <source>Agent</source>
        <extracomment>Sender name of a quoted agent message</extracomment>
        <translation>エージェント</translation>
    </message>
    <message id="composer.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender name of a quoted AI message</extracomment>
        <translation>AI アシスタント</translation>
    </message>
    <message id="composer.sender.system">
        <source>System</source>
        <extracomment>Sender name of a quoted system message</extracomment>
        <translation>システム</translation>
    </message>
    <message id="composer.reply.quotingA11y">
        <source>Quoting %1: %2</source>
        <extracomment>Screen reader label of the quote preview. %1 = sender, %2 = quoted text</extracomment>
        <translation>%1 を引用：%2</translation>
    </message>
    <message id="Open the email and click the reset link. It opens in your browser.">
        <source>Open the email and click the reset link. It opens in your browser.</source>
        <extracomment>Password reset, step 1</extracomment>
        <translation>メールを開いて再設定リンクをクリックしてください。ブラウザーで開きます。</translation>
    </message>
    <message id="composer.attach.tooMany" numerus="yes">
        <source>You can attach up to %n files per message.</source>
        <extracomment>%n = maximum number of attachments per message</extracomment>
        <translation>
            <numerusform>1 件のメッセージに添付できるファイルは %n 個までです。</numerusform>
        </translation>
    </message>
    <message id="composer.attach.partiallyAdded">
        <source>Only the first %1 of %2 files were added — a message can carry at most %3 files.</source>
        <extracomment>%1 = files added, %2 = files selected, %3 = per-message maximum</extracomment>
        <translation>%2 個のうち最初の %1 個のファイルだけを追加しました — 1 件のメッセージに添付できるのは %3 個までです。</translation>
    </message>
    <message id="composer.attach.supportedKinds">
        <source>You can send images, videos, audio, PDF, Word, Excel, text, CSV and ZIP files.</source>
        <extracomment>List of file kinds that can be sent</extracomment>
        <translation>送信できるのは画像、動画、音声、PDF、Word、Excel、テキスト、CSV、ZIP ファイルです。</translation>
    </message>
    <message id="composer.attach.unsupported">
        <source>“%1” can’t be sent — this file type isn’t supported. %2</source>
        <extracomment>%1 = file name, %2 = the sentence listing supported file kinds</extracomment>
        <translation>「%1」は送信できません — このファイル形式には対応していません。%2</translation>
    </message>
    <message id="composer.attach.empty">
        <source>“%1” is empty (0 bytes) and can’t be sent.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>「%1」は空（0 バイト）のため送信できません。</translation>
    </message>
    <message id="composer.attach.tooLarge">
        <source>“%1” is %2. The maximum for this kind of file is %3.</source>
        <extracomment>File too large. %1 = file name, %2 = its size (e.g. 30 MB), %3 = size limit</extracomment>
        <translation>「%1」のサイズは %2 です。この種類のファイルの上限は %3 です。</translation>
    </message>
    <message id="composer.attach.moreSkipped" numerus="yes">
        <source>%n more files were also skipped.</source>
        <extracomment>Appended after a file problem when more files were skipped. %n = number of other skipped files</extracomment>
        <translation>
            <numerusform>ほかに %n 個のファイルもスキップしました。</numerusform>
        </translation>
    </message>
    <message id="composer.attach.unreadable">
        <source>Couldn’t read “%1”. Try choosing it again.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>「%1」を読み込めませんでした。もう一度選択してください。</translation>
    </message>
    <message id="composer.quickReplies.noneFound">
        <source>No quick replies found.</source>
        <extracomment>Quick replies search returned nothing (empty query)</extracomment>
        <translation>クイック返信が見つかりません。</translation>
    </message>
    <message id="composer.quickReplies.noMatch">
        <source>No quick replies match “%1”.</source>
        <extracomment>Quick replies search returned nothing. %1 = search text</extracomment>
        <translation>「%1」に一致するクイック返信はありません。</translation>
    </message>
    <message id="composer.quickReplies.insertA11y">
        <source>Insert quick reply %1</source>
        <extracomment>Screen reader label of a quick reply row. %1 = quick reply title or shortcut</extracomment>
        <translation>クイック返信 %1 を挿入</translation>
    </message>
    <message id="language.zhHans">
        <source>Chinese (Simplified)</source>
        <extracomment>Language name for Simplified Chinese</extracomment>
        <translation>中国語（簡体字）</translation>
    </message>
    <message id="language.zhHant">
        <source>Chinese (Traditional)</source>
        <extracomment>Language name for Traditional Chinese</extracomment>
        <translation>中国語（繁体字）</translation>
    </message>
    <message id="composer.translate.sameLanguage">
        <source>Your draft is already in %1.</source>
        <extracomment>%1 = language name, e.g. Spanish</extracomment>
        <translation>下書きはすでに%1です。</translation>
    </message>
    <message id="composer.translate.tooLong">
        <source>This draft is too long to translate (the limit is %1 characters).</source>
        <extracomment>%1 = character limit, already formatted (e.g. 5,000)</extracomment>
        <translation>下書きが長すぎて翻訳できません（上限は %1 文字です）。</translation>
    </message>
    <message id="composer.translate.translatedTo">
        <source>Translated to %1</source>
        <extracomment>Shown after the draft was translated. %1 = language name</extracomment>
        <translation>%1に翻訳しました</translation>
    </message>
    <message id="composer.translate.languageA11y">
        <source>Translation language: %1</source>
        <extracomment>Screen reader label of the target language menu next to Translate. %1 = language name</extracomment>
        <translation>翻訳先の言語: %1</translation>
    </message>
    <message id="composer.translate.customerLanguage">
        <source>%1 · customer’s language</source>
        <extracomment>Language menu item for the language the customer is using. %1 = language name</extracomment>
        <translation>%1 · 顧客の言語</translation>
    </message>
    <message id="composer.translate.a11y">
        <source>Translate draft</source>
        <extracomment>Screen reader label of the Translate button when the target language is unknown</extracomment>
        <translation>下書きを翻訳</translation>
    </message>
    <message id="composer.translate.a11yTo">
        <source>Translate draft to %1</source>
        <extracomment>Screen reader label of the Translate button. %1 = language name</extracomment>
        <translation>下書きを%1に翻訳</translation>
    </message>
    <message id="composer.reply.replyingTo">
        <source>Replying to %1</source>
        <extracomment>Composer banner while quoting. %1 = sender of the quoted message (e.g. Customer)</extracomment>
        <translation>%1 に返信</translation>
    </message>
    <message id="saved.flaggedBadge">
        <source>Flagged</source>
        <extracomment>Small label under a flagged message without a note</extracomment>
        <translation>フラグ付き</translation>
    </message>
    <message id="composer.reply.menuItem">
        <source>Reply</source>
        <extracomment>Message context menu item: reply quoting this message</extracomment>
        <translation>返信</translation>
    </message>
    <message id="Remove flag">
        <source>Remove flag</source>
        <extracomment>Message context menu item that removes the message&apos;s follow-up flag</extracomment>
        <translation>フラグを外す</translation>
    </message>
    <message id="Flag for follow-up">
        <source>Flag for follow-up</source>
        <extracomment>Message context menu item that flags the message for follow-up</extracomment>
        <translation>フォローアップ用にフラグ</translation>
    </message>
    <message id="Edit note">
        <source>Edit note</source>
        <extracomment>Message context menu item that edits the note of the message&apos;s flag</extracomment>
        <translation>メモを編集</translation>
    </message>
    <message id="Add note">
        <source>Add note</source>
        <extracomment>Message context menu item that adds a note to the message&apos;s flag</extracomment>
        <translation>メモを追加</translation>
    </message>
    <message id="composer.reply.cancel">
        <source>Cancel reply</source>
        <extracomment>Button that removes the quoted message from the composer</extracomment>
        <translation>返信を取り消す</translation>
    </message>
    <message id="message.origin.aiReply">
        <source>AI reply</source>
        <extracomment>Badge on a message written by the AI (not a canned auto-reply)</extracomment>
        <translation>AI の返信</translation>
    </message>
    <message id="message.origin.keywordAuto">
        <source>Keyword auto-reply</source>
        <extracomment>Badge on a canned reply sent because a keyword rule matched</extracomment>
        <translation>キーワード自動返信</translation>
    </message>
    <message id="message.origin.offlineAuto">
        <source>Auto-reply · After hours</source>
        <extracomment>Badge on a canned reply sent outside business hours</extracomment>
        <translation>自動返信 · 営業時間外</translation>
    </message>
    <message id="message.origin.faqAuto">
        <source>FAQ auto-reply</source>
        <extracomment>Badge on a canned reply sent because the visitor tapped an FAQ</extracomment>
        <translation>FAQ 自動返信</translation>
    </message>
    <message id="message.origin.humanAgent">
        <source>Human agent</source>
        <extracomment>Badge on a message written by a human support agent</extracomment>
        <translation>担当者</translation>
    </message>
    <message id="message.aiSkip.keywordReplied">
        <source>AI skipped · keyword rule</source>
        <extracomment>Small tag under a visitor message: a keyword rule matched, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI スキップ · キーワードルール</translation>
    </message>
    <message id="message.aiSkip.offlineReplied">
        <source>AI skipped · after hours</source>
        <extracomment>Small tag under a visitor message: outside business hours, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI スキップ · 営業時間外</translation>
    </message>
    <message id="message.aiSkip.keywordSilent">
        <source>AI skipped, nothing sent · keyword rule</source>
        <extracomment>Warning tag under a visitor message: a keyword rule matched, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI スキップ、送信なし · キーワードルール</translation>
    </message>
    <message id="message.aiSkip.offlineSilent">
        <source>AI skipped, nothing sent · after hours</source>
        <extracomment>Warning tag under a visitor message: outside business hours, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI スキップ、送信なし · 営業時間外</translation>
    </message>
    <message id="message.aiSkip.duplicateAiRan">
        <source>Keyword reply not repeated · answered by AI</source>
        <extracomment>Tag under a visitor message: the keyword reply was just sent so it was not repeated; the AI answered instead</extracomment>
        <translation>キーワード返信は再送せず · AI が回答</translation>
    </message>
    <message id="message.aiSkip.detail.duplicateAiRan">
        <source>The same keyword reply had just been sent, so it was not repeated; this message was handed to the AI instead.</source>
        <extracomment>Explanation shown after clicking the &apos;answered by AI&apos; tag under a visitor message</extracomment>
        <translation>同じキーワード返信を送ったばかりのため再送せず、このメッセージは AI に引き継がれました。</translation>
    </message>
    <message id="message.aiSkip.detail.silent">
        <source>The auto-reply was suppressed as a duplicate, so the visitor received no reply at all.</source>
        <extracomment>Explanation shown after clicking the &apos;nothing sent&apos; tag under a visitor message</extracomment>
        <translation>自動返信が重複として抑止されたため、訪問者には何も返信されていません。</translation>
    </message>
    <message id="message.aiSkip.detail.rule">
        <source>Matched rule %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = keyword rule id</extracomment>
        <translation>一致したルール %1</translation>
    </message>
    <message id="message.aiSkip.detail.at">
        <source>Recorded %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = date and time the skip was recorded</extracomment>
        <translation>記録日時 %1</translation>
    </message>
    <message id="conversation.actions.a11y">
        <source>Conversation actions</source>
        <extracomment>Screen reader: the conversation&apos;s menu of actions</extracomment>
        <translation>会話の操作</translation>
    </message>
    <message id="Internal note">
        <source>Internal note</source>
        <extracomment>Conversation ⋯ menu switch between a public reply and an internal note</extracomment>
        <translation>社内メモ</translation>
    </message>
    <message id="Change status">
        <source>Change status</source>
        <extracomment>Conversation ⋯ menu: submenu of the statuses</extracomment>
        <translation>ステータスを変更</translation>
    </message>
    <message id="Assign to…">
        <source>Assign to…</source>
        <extracomment>Conversation ⋯ menu: submenu of the teammates to assign</extracomment>
        <translation>割り当て先…</translation>
    </message>
    <message id="Couldn't load team members">
        <source>Couldn&apos;t load team members</source>
        <extracomment>Assign submenu when the team list is empty or could not be loaded</extracomment>
        <translation>チームメンバーを読み込めませんでした</translation>
    </message>
    <message id="Unassigned">
        <source>Unassigned</source>
        <extracomment>Assign submenu: the conversation has no assignee</extracomment>
        <translation>未割り当て</translation>
    </message>
    <message id="Unassign">
        <source>Unassign</source>
        <extracomment>Assign submenu: removes the assignee</extracomment>
        <translation>割り当てを解除</translation>
    </message>
    <message id="Resume AI handling">
        <source>Resume AI handling</source>
        <extracomment>Conversation ⋯ menu: hands the conversation back to the AI</extracomment>
        <translation>AI の対応を再開</translation>
    </message>
    <message id="Send rating card">
        <source>Send rating card</source>
        <extracomment>Conversation ⋯ menu: asks the visitor for a satisfaction rating</extracomment>
        <translation>評価カードを送信</translation>
    </message>
    <message id="conversation.rename.menu">
        <source>Rename…</source>
        <extracomment>Menu item that opens the rename conversation sheet</extracomment>
        <translation>名前を変更…</translation>
    </message>
    <message id="Visitor details">
        <source>Visitor details</source>
        <extracomment>Conversation ⋯ menu: opens the visitor&apos;s profile</extracomment>
        <translation>訪問者の詳細</translation>
    </message>
    <message id="moderation.menu.block">
        <source>Block Visitor…</source>
        <extracomment>Conversation ⋯ menu item that blocks the visitor (opens a confirmation)</extracomment>
        <translation>訪問者をブロック…</translation>
    </message>
    <message id="moderation.menu.unblock">
        <source>Unblock Visitor…</source>
        <extracomment>Conversation ⋯ menu item that unblocks a blocked visitor (opens a confirmation)</extracomment>
        <translation>訪問者のブロックを解除…</translation>
    </message>
    <message id="Delete this message?">
        <source>Delete this message?</source>
        <extracomment>Title of the confirmation before deleting a message</extracomment>
        <translation>このメッセージを削除しますか？</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Destructive button that confirms deleting a message</extracomment>
        <translation>削除</translation>
    </message>
    <message id="moderation.block.title">
        <source>Block this visitor?</source>
        <extracomment>Confirmation title before blocking a visitor</extracomment>
        <translation>この訪問者をブロックしますか？</translation>
    </message>
    <message id="moderation.unblock.title">
        <source>Unblock this visitor?</source>
        <extracomment>Confirmation title before unblocking a visitor</extracomment>
        <translation>この訪問者のブロックを解除しますか？</translation>
    </message>
    <message id="moderation.block.message">
        <source>They won’t be able to send messages or files, or start new chats in this workspace, and won’t trigger AI replies or notifications. They aren’t told they’re blocked. You can unblock them from this menu at any time.</source>
        <extracomment>Confirmation body before blocking a visitor: what happens on their side, and that it can be undone</extracomment>
        <translation>このワークスペースでメッセージやファイルの送信、新しいチャットの開始ができなくなり、AI の返信や通知も発生しません。ブロックされたことは相手に通知されません。このメニューからいつでも解除できます。</translation>
    </message>
    <message id="moderation.unblock.message">
        <source>They’ll be able to message this workspace again.</source>
        <extracomment>Confirmation body before unblocking a visitor</extracomment>
        <translation>このワークスペースに再びメッセージを送れるようになります。</translation>
    </message>
    <message id="moderation.block.confirm">
        <source>Block</source>
        <extracomment>Destructive button that confirms blocking a visitor</extracomment>
        <translation>ブロック</translation>
    </message>
    <message id="moderation.unblock.confirm">
        <source>Unblock</source>
        <extracomment>Button that confirms unblocking a visitor</extracomment>
        <translation>ブロック解除</translation>
    </message>
    <message id="This removes it for the visitor too, and it can’t be undone.">
        <source>This removes it for the visitor too, and it can’t be undone.</source>
        <extracomment>Body of the delete-message confirmation, after the quoted message</extracomment>
        <translation>訪問者側からも削除され、元に戻せません。</translation>
    </message>
    <message id="message.delete.gone">
        <source>That message is no longer here.</source>
        <extracomment>The message to delete disappeared before confirming</extracomment>
        <translation>そのメッセージはもうありません。</translation>
    </message>
    <message id="message.delete.done">
        <source>Message deleted.</source>
        <extracomment>Toast after deleting a message</extracomment>
        <translation>メッセージを削除しました。</translation>
    </message>
    <message id="message.delete.alreadyDeleted">
        <source>That message was already deleted.</source>
        <extracomment>Toast: the message had already been deleted (404)</extracomment>
        <translation>そのメッセージは既に削除されています。</translation>
    </message>
    <message id="moderation.notice.blocked">
        <source>Visitor blocked. They can’t send new messages to this workspace.</source>
        <extracomment>Toast after blocking a visitor</extracomment>
        <translation>訪問者をブロックしました。このワークスペースに新しいメッセージを送れなくなります。</translation>
    </message>
    <message id="moderation.notice.unblocked">
        <source>Visitor unblocked.</source>
        <extracomment>Toast after unblocking a visitor</extracomment>
        <translation>訪問者のブロックを解除しました。</translation>
    </message>
    <message id="moderation.notice.reported">
        <source>Report received. Our team will review it.</source>
        <extracomment>Toast after reporting a visitor message</extracomment>
        <translation>報告を受け付けました。担当チームが確認します。</translation>
    </message>
    <message id="moderation.gone">
        <source>That visitor or message is no longer in this workspace.</source>
        <extracomment>Alert when the visitor or message to block/report no longer exists</extracomment>
        <translation>その訪問者またはメッセージはこのワークスペースにもうありません。</translation>
    </message>
    <message id="moderation.unavailable">
        <source>This server doesn’t support blocking or reporting yet.</source>
        <extracomment>Alert when the backend is too old to block visitors or report messages</extracomment>
        <translation>このサーバーはまだブロックや報告に対応していません。</translation>
    </message>
    <message id="conversation.pin.cantPinTitle">
        <source>Can&apos;t pin this</source>
        <extracomment>Alert title when pinning fails</extracomment>
        <translation>ピン留めできません</translation>
    </message>
    <message id="team.member.unnamed">
        <source>(unnamed)</source>
        <extracomment>Placeholder for a team member without a name</extracomment>
        <translation>（名前なし）</translation>
    </message>
    <message id="team.member.youSuffix">
        <source> (you)</source>
        <extracomment>Suffix after the current user&apos;s own name in the assign menu (keep the leading space if the language uses one)</extracomment>
        <translation>（あなた）</translation>
    </message>
    <message id="team.member.viewOnlySuffix">
        <source> · View only</source>
        <extracomment>Suffix for a team member who cannot be assigned conversations (viewer role)</extracomment>
        <translation> · 閲覧のみ</translation>
    </message>
    <message id="conversation.pin.notice">
        <source>Pinned to the top of your inbox. Only you see this.</source>
        <extracomment>Toast after pinning</extracomment>
        <translation>受信トレイの先頭にピン留めしました。あなたにだけ表示されます。</translation>
    </message>
    <message id="conversation.pin.unpinnedNotice">
        <source>Unpinned.</source>
        <extracomment>Toast after unpinning</extracomment>
        <translation>ピン留めを外しました。</translation>
    </message>
    <message id="conversation.handler.named">
        <source>%1 is handling</source>
        <extracomment>Badge: a named teammate is handling. %1 = teammate name</extracomment>
        <translation>%1 が対応中</translation>
    </message>
    <message id="conversation.handler.teammate">
        <source>A teammate is handling</source>
        <extracomment>Badge: assigned to a teammate whose name is unknown</extracomment>
        <translation>チームメイトが対応中</translation>
    </message>
    <message id="conversation.header.waiting">
        <source>Waiting for agent</source>
        <extracomment>Conversation header status: open, nobody assigned, AI not replying. Keep it short</extracomment>
        <translation>担当者待ち</translation>
    </message>
    <message id="conversation.handler.ai">
        <source>AI is handling</source>
        <extracomment>Badge: the AI is handling this conversation</extracomment>
        <translation>AI が対応中</translation>
    </message>
    <message id="conversation.handler.you">
        <source>You&apos;re handling</source>
        <extracomment>Badge: the current agent is handling this conversation</extracomment>
        <translation>あなたが対応中</translation>
    </message>
    <message id="conversation.handler.teammateHint">
        <source>Assigned to a teammate. AI won&apos;t reply automatically.</source>
        <extracomment>Explanation under the teammate badge</extracomment>
        <translation>チームメイトに割り当て済みです。AI は自動で返信しません。</translation>
    </message>
    <message id="conversation.handler.waitingHint">
        <source>No one is assigned yet and AI won&apos;t reply automatically. Use the menu to assign it or hand it back to AI.</source>
        <extracomment>Explanation under the Waiting for an agent badge</extracomment>
        <translation>まだ誰にも割り当てられておらず、AI も自動で返信しません。メニューから割り当てるか、AI に戻してください。</translation>
    </message>
    <message id="conversation.handler.aiHint">
        <source>Send a reply to take over from the AI.</source>
        <extracomment>Explanation under the AI is handling badge</extracomment>
        <translation>返信を送ると AI から引き継げます。</translation>
    </message>
    <message id="conversation.handler.youHint">
        <source>AI won&apos;t reply automatically. Use the menu to hand it back to AI.</source>
        <extracomment>Explanation under the You&apos;re handling badge</extracomment>
        <translation>AI は自動で返信しません。メニューから AI に戻せます。</translation>
    </message>
    <message id="typing…">
        <source>typing…</source>
        <extracomment>The visitor is typing, in the conversation header</extracomment>
        <translation>入力中…</translation>
    </message>
    <message id="conversation.header.openProfileHint">
        <source>Shows visitor details</source>
        <extracomment>Screen-reader hint on the visitor name in the conversation header</extracomment>
        <translation>訪問者の詳細を表示します</translation>
    </message>
    <message id="Visitor">
        <source>Visitor</source>
        <translation>訪問者</translation>
    </message>
    <message id="visitor.noDetails">
        <source>No visitor details</source>
        <extracomment>Visitor profile failed to load or is empty</extracomment>
        <translation>訪問者の詳細はありません</translation>
    </message>
    <message id="Try again">
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message id="visitor.copy">
        <source>Copy</source>
        <extracomment>Long-press menu on a visitor profile value: copy it to the clipboard</extracomment>
        <translation>コピー</translation>
    </message>
    <message id="Current">
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="Signed in as">
        <source>Signed in as</source>
        <translation>サインイン中</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="auth.currentWorkspace.label">
        <source>Current workspace</source>
        <translation>現在のワークスペース</translation>
    </message>
    <message id="Account details will appear after your next sign-in.">
        <source>Account details will appear after your next sign-in.</source>
        <translation>次回サインイン後にアカウントの詳細が表示されます。</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="auth.accountManagement.header">
        <source>Account management</source>
        <extracomment>Settings section header</extracomment>
        <translation>アカウント管理</translation>
    </message>
    <message id="auth.accountManagement.byAdmin">
        <source>Your Kestrio account is created and managed by an administrator of your workspace. To change your profile details, workspace access, or role, ask your workspace admin.</source>
        <extracomment>Explains that the workspace admin manages the account</extracomment>
        <translation>Kestrio アカウントはワークスペースの管理者が作成・管理しています。プロフィール、ワークスペースへのアクセス、役割を変更するには、ワークスペースの管理者に依頼してください。</translation>
    </message>
    <message id="About">
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message id="Sign Out">
        <source>Sign Out</source>
        <translation>サインアウト</translation>
    </message>
    <message id="Sign out of Kestrio?">
        <source>Sign out of Kestrio?</source>
        <translation>Kestrio からサインアウトしますか？</translation>
    </message>
    <message id="No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.">
        <source>No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.</source>
        <translation>この時間帯（%1）は通知しません。終了時刻が開始時刻より前の場合は、日付をまたぎます。</translation>
    </message>
    <message id="Silence notifications during a fixed window each day.">
        <source>Silence notifications during a fixed window each day.</source>
        <translation>毎日決まった時間帯は通知を止めます。</translation>
    </message>
    <message id="notifications.loadFailed">
        <source>Couldn’t load your notification settings</source>
        <extracomment>Notification settings failed to load</extracomment>
        <translation>通知設定を読み込めませんでした</translation>
    </message>
    <message id="Turn this off to stop all push notifications on every device signed in to this account.">
        <source>Turn this off to stop all push notifications on every device signed in to this account.</source>
        <translation>オフにすると、このアカウントでサインインしているすべてのデバイスでプッシュ通知が止まります。</translation>
    </message>
    <message id="Push notifications">
        <source>Push notifications</source>
        <translation>プッシュ通知</translation>
    </message>
    <message id="What to notify me about">
        <source>What to notify me about</source>
        <translation>通知する内容</translation>
    </message>
    <message id="Only conversations assigned to me">
        <source>Only conversations assigned to me</source>
        <translation>自分に割り当てられた会話のみ</translation>
    </message>
    <message id="Mute conversations the AI is handling">
        <source>Mute conversations the AI is handling</source>
        <translation>AI が対応中の会話を通知しない</translation>
    </message>
    <message id="Do not disturb">
        <source>Do not disturb</source>
        <translation>おやすみモード</translation>
    </message>
    <message id="From">
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message id="To">
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message id="Temporarily muted">
        <source>Temporarily muted</source>
        <translation>一時的にミュート中</translation>
    </message>
    <message id="Until">
        <source>Until</source>
        <translation>終了日時</translation>
    </message>
    <message id="Resume notifications now">
        <source>Resume notifications now</source>
        <translation>今すぐ通知を再開</translation>
    </message>
    <message id="mac.appearance.systemFooter">
        <source>“System” follows your desktop’s light or dark appearance.</source>
        <extracomment>Appearance settings footer. “System” is the option name (same word as appearance.system).</extracomment>
        <translation>「システム」はデスクトップのライト／ダークの外観に従います。</translation>
    </message>
    <message id="“System” uses your computer’s preferred language. Dates and times follow the language you choose.">
        <source>“System” uses your computer’s preferred language. Dates and times follow the language you choose.</source>
        <translation>「システム」はコンピュータの優先言語を使います。日付と時刻は選んだ言語に従います。</translation>
    </message>
    <message id="language.systemUINote">
        <source>A few parts shown by the system, such as file dialogs, switch to this language the next time you open Kestrio.</source>
        <extracomment>Language settings footer, shown only after switching away from the language the app was opened in. The app itself switches immediately; only a few parts drawn by the system wait for the next start.</extracomment>
        <translation>ファイルダイアログなど、システムが表示する一部は次に Kestrio を開いたときにこの言語に切り替わります。</translation>
    </message>
    <message id="App">
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="Legal">
        <source>Legal</source>
        <translation>法的情報</translation>
    </message>
    <message id="App Privacy">
        <source>App Privacy</source>
        <translation>アプリのプライバシー</translation>
    </message>
    <message id="visitor.attribute.yes">
        <source>Yes</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>はい</translation>
    </message>
    <message id="visitor.attribute.no">
        <source>No</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>いいえ</translation>
    </message>
    <message id="visitor.attribute.value">
        <source>Value</source>
        <extracomment>Label for custom attributes that are a single value instead of an object</extracomment>
        <translation>値</translation>
    </message>
    <message id="visitor.attribute.nested">
        <source>(nested)</source>
        <extracomment>Custom attribute too deeply nested to show</extracomment>
        <translation>（入れ子）</translation>
    </message>
    <message id="visitor.fact.email">
        <source>Email</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>メール</translation>
    </message>
    <message id="visitor.fact.contactId">
        <source>Contact ID</source>
        <extracomment>Visitor profile field: internal ID of the visitor record</extracomment>
        <translation>連絡先 ID</translation>
    </message>
    <message id="visitor.fact.platform">
        <source>Platform</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>プラットフォーム</translation>
    </message>
    <message id="visitor.fact.appVersion">
        <source>App version</source>
        <extracomment>Visitor profile field: version of the customer&apos;s app</extracomment>
        <translation>アプリのバージョン</translation>
    </message>
    <message id="visitor.fact.model">
        <source>Model</source>
        <extracomment>Visitor profile field: device model</extracomment>
        <translation>モデル</translation>
    </message>
    <message id="visitor.fact.os">
        <source>OS</source>
        <extracomment>Visitor profile field: operating system</extracomment>
        <translation>OS</translation>
    </message>
    <message id="visitor.fact.browser">
        <source>Browser</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>ブラウザ</translation>
    </message>
    <message id="visitor.fact.source">
        <source>Source domain</source>
        <extracomment>Visitor profile field: where the visitor came from (a website, or embedded in an app)</extracomment>
        <translation>参照元ドメイン</translation>
    </message>
    <message id="visitor.fact.ip">
        <source>IP</source>
        <extracomment>Visitor profile field: IP address</extracomment>
        <translation>IP</translation>
    </message>
    <message id="visitor.fact.countryCity">
        <source>Country / City</source>
        <extracomment>Visitor profile field, value like &apos;SG / Singapore&apos;</extracomment>
        <translation>国／都市</translation>
    </message>
    <message id="visitor.fact.region">
        <source>Region</source>
        <extracomment>Visitor profile field: state or province</extracomment>
        <translation>地域</translation>
    </message>
    <message id="visitor.fact.timeZone">
        <source>Time zone</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>タイムゾーン</translation>
    </message>
    <message id="visitor.fact.firstSeen">
        <source>First seen</source>
        <extracomment>Visitor profile field: first visit time</extracomment>
        <translation>初回訪問</translation>
    </message>
    <message id="visitor.fact.lastSeen">
        <source>Last seen</source>
        <extracomment>Visitor profile field: last activity time</extracomment>
        <translation>最終アクセス</translation>
    </message>
    <message id="visitor.browser.webView">
        <source>In-app WebView (%1)</source>
        <extracomment>Visitor browser when the chat runs inside an app. %1 = engine, e.g. Chrome 143.0</extracomment>
        <translation>アプリ内 WebView（%1）</translation>
    </message>
    <message id="visitor.source.appEmbed">
        <source>In-app (embedded)</source>
        <extracomment>Visitor source: the chat is embedded in the customer&apos;s mobile/desktop app, not a website</extracomment>
        <translation>アプリ内（埋め込み）</translation>
    </message>
    <message id="visitor.source.via">
        <source>via %1</source>
        <extracomment>Small note under &apos;In-app (embedded)&apos;. %1 = domain the in-app web view loaded</extracomment>
        <translation>%1 経由</translation>
    </message>
    <message id="visitor.timeZone.fromBrowser">
        <source>From browser</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the visitor&apos;s own browser/device</extracomment>
        <translation>ブラウザから</translation>
    </message>
    <message id="visitor.timeZone.fromDevice">
        <source>From device</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the device the customer&apos;s app runs on</extracomment>
        <translation>デバイスから</translation>
    </message>
    <message id="visitor.timeZone.fromIP">
        <source>From IP</source>
        <extracomment>Small note under the visitor&apos;s time zone: calculated from the visitor&apos;s IP address</extracomment>
        <translation>IP から</translation>
    </message>
    <message id="visitor.fact.emailVerified">
        <source>Verified</source>
        <extracomment>Small note under the visitor&apos;s email: the address has been verified</extracomment>
        <translation>確認済み</translation>
    </message>
    <message id="visitor.history.noMessage">
        <source>(no message)</source>
        <extracomment>Past conversation row without a message preview</extracomment>
        <translation>（メッセージなし）</translation>
    </message>
    <message id="visitor.section.identity">
        <source>Identity</source>
        <extracomment>Visitor profile section: who the visitor is (email, contact ID)</extracomment>
        <translation>本人情報</translation>
    </message>
    <message id="visitor.section.device">
        <source>Device</source>
        <extracomment>Visitor profile section: platform, app version, model, OS, browser</extracomment>
        <translation>デバイス</translation>
    </message>
    <message id="visitor.section.location">
        <source>Location</source>
        <extracomment>Visitor profile section: source, IP, country/city, region, time zone</extracomment>
        <translation>位置</translation>
    </message>
    <message id="visitor.location.timeZoneConflictDevice">
        <source>The visitor&apos;s device time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning (in-app visitor): the device time zone contradicts the IP-based country</extracomment>
        <translation>訪問者のデバイスのタイムゾーンが IP から推定した国と一致しません — IP は VPN かプロキシの可能性が高いです。タイムゾーンを信頼してください。</translation>
    </message>
    <message id="visitor.location.timeZoneConflict">
        <source>The visitor&apos;s browser time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning shown when the browser-reported time zone contradicts the IP-based country</extracomment>
        <translation>訪問者のブラウザのタイムゾーンが IP から推定した国と一致しません — IP は VPN かプロキシの可能性が高いです。タイムゾーンを信頼してください。</translation>
    </message>
    <message id="visitor.location.ipApproximate">
        <source>Location is estimated from the IP address — the visitor may be using a VPN or proxy. Treat it as approximate.</source>
        <extracomment>Visitor profile note under country/city: IP-based location may be wrong</extracomment>
        <translation>位置は IP アドレスからの推定です — 訪問者が VPN やプロキシを使っている可能性があります。おおよその位置として扱ってください。</translation>
    </message>
    <message id="visitor.section.custom">
        <source>Custom attributes</source>
        <extracomment>Visitor profile section: key/value attributes the customer&apos;s app sent about this visitor</extracomment>
        <translation>カスタム属性</translation>
    </message>
    <message id="visitor.section.timestamps">
        <source>Timestamps</source>
        <extracomment>Visitor profile section: first seen / last seen times</extracomment>
        <translation>日時</translation>
    </message>
    <message id="visitor.section.history">
        <source>Chat history</source>
        <extracomment>Visitor profile section: this visitor&apos;s other conversations</extracomment>
        <translation>チャット履歴</translation>
    </message>
    <message id="visitor.anonymous">
        <source>Anonymous visitor</source>
        <extracomment>Visitor profile name when the visitor has no name or email</extracomment>
        <translation>匿名の訪問者</translation>
    </message>
    <message id="visitor.online">
        <source>Online</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>オンライン</translation>
    </message>
    <message id="visitor.presence.away">
        <source>Away (last seen %1)</source>
        <extracomment>Visitor presence: disconnected within the last 15 minutes. %1 = date and time</extracomment>
        <translation>離席中（最終アクセス %1）</translation>
    </message>
    <message id="visitor.presence.offlineLast">
        <source>Offline (last seen %1)</source>
        <extracomment>Visitor presence: offline for a while. %1 = date and time</extracomment>
        <translation>オフライン（最終アクセス %1）</translation>
    </message>
    <message id="visitor.offline">
        <source>Offline</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>オフライン</translation>
    </message>
    <message id="appearance.system">
        <source>System</source>
        <extracomment>Appearance option: follow the desktop&apos;s light/dark setting</extracomment>
        <translation>システム</translation>
    </message>
    <message id="appearance.light">
        <source>Light</source>
        <extracomment>Appearance option</extracomment>
        <translation>ライト</translation>
    </message>
    <message id="appearance.dark">
        <source>Dark</source>
        <extracomment>Appearance option</extracomment>
        <translation>ダーク</translation>
    </message>
    <message id="language.system">
        <source>System</source>
        <extracomment>Language option: follow the device&apos;s language setting</extracomment>
        <translation>システム</translation>
    </message>
    <message id="auth.workspaces.signOutAll.message">
        <source>You’ll be signed out of every workspace on this device, and it will stop receiving their notifications.</source>
        <extracomment>Sign-out confirmation when several workspaces are signed in</extracomment>
        <translation>このデバイスのすべてのワークスペースからサインアウトし、それらの通知も届かなくなります。</translation>
    </message>
    <message id="This device will stop receiving notifications for this account.">
        <source>This device will stop receiving notifications for this account.</source>
        <translation>このデバイスはこのアカウントの通知を受け取らなくなります。</translation>
    </message>
    <message id="attachments.tray.remove">
        <source>Remove %1</source>
        <extracomment>Spoken name of the button that takes an attachment out of the reply. %1 = file name</extracomment>
        <translation>%1 を削除</translation>
    </message>
    <message id="common.loading">
        <source>Loading…</source>
        <extracomment>Generic loading placeholder</extracomment>
        <translation>読み込み中…</translation>
    </message>
    <message id="attachments.tray.ready">
        <source>✓ Ready</source>
        <extracomment>Status line of an attachment that is uploaded and will go with the reply</extracomment>
        <translation>✓ 準備完了</translation>
    </message>
    <message id="attachments.tray.retry">
        <source>Retry</source>
        <extracomment>Button under an attachment whose upload failed</extracomment>
        <translation>再試行</translation>
    </message>
    <message id="composer.attach.menu">
        <source>Add attachment</source>
        <extracomment>Spoken name of the paperclip menu in the composer</extracomment>
        <translation>添付ファイルを追加</translation>
    </message>
    <message id="composer.attach.file">
        <source>Choose File</source>
        <extracomment>Attachment source menu item: pick any file</extracomment>
        <translation>ファイルを選択</translation>
    </message>
    <message id="composer.attach.photoUnreadable">
        <source>Couldn’t read this image from your photo library.</source>
        <extracomment>Selected photo could not be loaded</extracomment>
        <translation>写真ライブラリからこの画像を読み込めませんでした。</translation>
    </message>
    <message id="composer.attach.photoUnsupported">
        <source>That file doesn’t look like an image the server accepts.</source>
        <extracomment>Selected photo is in an unsupported format</extracomment>
        <translation>このファイルはサーバーが受け付ける画像ではないようです。</translation>
    </message>
    <message id="composer.attach.partiallyAddedImages">
        <source>Only the first %1 of %2 images were added — a message can carry at most %3 files.</source>
        <extracomment>First %1 = images added, second %2 = images selected, third %3 = per-message maximum</extracomment>
        <translation>選択した %2 枚のうち最初の %1 枚だけを追加しました。1 件のメッセージに添付できるのは %3 ファイルまでです。</translation>
    </message>
    <message id="composer.attach.cameraFailed">
        <source>Couldn’t use that photo or video. Please try again.</source>
        <extracomment>Captured photo/video could not be processed</extracomment>
        <translation>この写真またはビデオを使用できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="composer.attach.uploadRejectedAccount">
        <source>The server didn’t accept this account for file uploads. You’re still signed in — please report this to your technical team.</source>
        <extracomment>Upload endpoint rejected the agent token (401) although the session is valid</extracomment>
        <translation>サーバーはこのアカウントからのファイルアップロードを受け付けませんでした。サインインは維持されています。技術チームに報告してください。</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Title of the sheet with a conversation&apos;s satisfaction rating</extracomment>
        <translation>評価</translation>
    </message>
    <message id="conversation.rename.title">
        <source>Rename conversation</source>
        <extracomment>Title of the rename conversation sheet</extracomment>
        <translation>会話の名前を変更</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <extracomment>Generic save button</extracomment>
        <translation>保存</translation>
    </message>
    <message id="conversation.rename.fieldHeader">
        <source>Title</source>
        <extracomment>Header above the conversation title field</extracomment>
        <translation>タイトル</translation>
    </message>
    <message id="conversation.rename.hint">
        <source>Your whole team sees this title. Leave it empty to show the visitor&apos;s name again.</source>
        <extracomment>Footer explaining the conversation title</extracomment>
        <translation>このタイトルはチーム全員に表示されます。空にすると訪問者の名前に戻ります。</translation>
    </message>
    <message id="conversation.rename.clear">
        <source>Clear title</source>
        <extracomment>Button that removes the custom conversation title</extracomment>
        <translation>タイトルを消去</translation>
    </message>
    <message id="rating.badge.a11yUnknown">
        <source>Rating status %1.</source>
        <extracomment>VoiceOver label for an unknown rating status. %1 = raw status from the server</extracomment>
        <translation>評価ステータス %1。</translation>
    </message>
    <message id="rating.badge.a11yRequested">
        <source>Rating card sent, waiting for the visitor.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>評価カードを送信済み。訪問者の回答待ちです。</translation>
    </message>
    <message id="rating.badge.a11yRatedScore">
        <source>Rated %1 out of 5. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge. %1 = score 1-5</extracomment>
        <translation>評価 %1（5 段階中）。評価の詳細を表示します。</translation>
    </message>
    <message id="rating.badge.a11yRated">
        <source>Rated. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge when the score is unknown</extracomment>
        <translation>評価済み。評価の詳細を表示します。</translation>
    </message>
    <message id="rating.badge.a11yEndedWithoutRating">
        <source>Visitor ended the conversation without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>訪問者は評価せずに会話を終了しました。</translation>
    </message>
    <message id="rating.badge.a11yDismissed">
        <source>Visitor chose to keep chatting without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>訪問者は評価せずにチャットを続けることを選びました。</translation>
    </message>
    <message id="rating.badge.a11yExpired">
        <source>Rating card expired.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>評価カードの期限が切れました。</translation>
    </message>
    <message id="Not rated">
        <source>Not rated</source>
        <extracomment>Rating status line title when the visitor gave no rating</extracomment>
        <translation>未評価</translation>
    </message>
    <message id="Rating status: %1">
        <source>Rating status: %1</source>
        <extracomment>Rating status the app does not know. %1 = raw status from the server</extracomment>
        <translation>評価ステータス：%1</translation>
    </message>
    <message id="Rating card sent">
        <source>Rating card sent</source>
        <extracomment>Rating status line title: the card was sent and is awaited</extracomment>
        <translation>評価カードを送信済み</translation>
    </message>
    <message id="Waiting for the visitor to respond.">
        <source>Waiting for the visitor to respond.</source>
        <extracomment>Detail under &quot;Rating card sent&quot;</extracomment>
        <translation>訪問者の回答を待っています。</translation>
    </message>
    <message id="The visitor ended the conversation without rating it.">
        <source>The visitor ended the conversation without rating it.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor ended the chat</extracomment>
        <translation>訪問者は評価せずに会話を終了しました。</translation>
    </message>
    <message id="The visitor chose to keep chatting instead of rating.">
        <source>The visitor chose to keep chatting instead of rating.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor dismissed the card</extracomment>
        <translation>訪問者は評価する代わりにチャットを続けることを選びました。</translation>
    </message>
    <message id="Rating card expired">
        <source>Rating card expired</source>
        <extracomment>Rating status line title</extracomment>
        <translation>評価カードの期限切れ</translation>
    </message>
    <message id="The visitor didn’t respond before the card expired.">
        <source>The visitor didn’t respond before the card expired.</source>
        <extracomment>Detail under &quot;Rating card expired&quot;</extracomment>
        <translation>カードの期限が切れるまでに訪問者から回答がありませんでした。</translation>
    </message>
    <message id="%1 out of 5">
        <source>%1 out of 5</source>
        <extracomment>The visitor&apos;s score under the stars. %1 = score</extracomment>
        <translation>5 段階中 %1</translation>
    </message>
    <message id="%1 out of 5 stars">
        <source>%1 out of 5 stars</source>
        <extracomment>Screen-reader label of the star row. %1 = score</extracomment>
        <translation>星 5 つ中 %1</translation>
    </message>
    <message id="Rated, but the score couldn’t be read.">
        <source>Rated, but the score couldn’t be read.</source>
        <extracomment>Shown instead of the stars when the score is missing</extracomment>
        <translation>評価済みですが、スコアを読み取れませんでした。</translation>
    </message>
    <message id="rating.sheet.ratedAgentFallback">
        <source>An agent</source>
        <extracomment>Rated party: an agent whose name is unknown</extracomment>
        <translation>エージェント</translation>
    </message>
    <message id="message.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender label on AI messages</extracomment>
        <translation>AI アシスタント</translation>
    </message>
    <message id="rating.sheet.ratedNoOne">
        <source>No one (no agent handled it)</source>
        <extracomment>Rated party: nobody handled the conversation</extracomment>
        <translation>なし（対応したエージェントなし）</translation>
    </message>
    <message id="rating.sheet.sourceVisitor">
        <source>Visitor ended the chat</source>
        <extracomment>Rating source: the visitor ended the chat and rated</extracomment>
        <translation>訪問者がチャットを終了</translation>
    </message>
    <message id="rating.sheet.sourceAgentCard">
        <source>Rating card sent by an agent</source>
        <extracomment>Rating source</extracomment>
        <translation>エージェントが送信した評価カード</translation>
    </message>
    <message id="rating.sheet.sourceAutoCard">
        <source>Automatic rating card</source>
        <extracomment>Rating source</extracomment>
        <translation>自動の評価カード</translation>
    </message>
    <message id="Comment">
        <source>Comment</source>
        <extracomment>Label above the visitor&apos;s rating comment</extracomment>
        <translation>コメント</translation>
    </message>
    <message id="No comment left">
        <source>No comment left</source>
        <extracomment>The visitor left no comment with the rating</extracomment>
        <translation>コメントなし</translation>
    </message>
    <message id="Rated">
        <source>Rated</source>
        <extracomment>Row title: who was rated (an agent, the AI, nobody)</extracomment>
        <translation>評価対象</translation>
    </message>
    <message id="Source">
        <source>Source</source>
        <extracomment>Row title: how the rating was asked for</extracomment>
        <translation>評価元</translation>
    </message>
    <message id="Requested">
        <source>Requested</source>
        <extracomment>Row title: when the rating was asked for</extracomment>
        <translation>依頼日時</translation>
    </message>
    <message id="Responded">
        <source>Responded</source>
        <extracomment>Row title: when the visitor answered</extracomment>
        <translation>回答日時</translation>
    </message>
    <message id="Times are shown in your local time zone.">
        <source>Times are shown in your local time zone.</source>
        <extracomment>Footer under the rating times</extracomment>
        <translation>時刻はお使いのタイムゾーンで表示されます。</translation>
    </message>
    <message id="conversation.rename.tooLong">
        <source>Titles can be up to %1 characters.</source>
        <extracomment>%1 = maximum title length</extracomment>
        <translation>タイトルは %1 文字までです。</translation>
    </message>
    <message id="conversation.rename.updated">
        <source>Title updated.</source>
        <extracomment>Toast after renaming</extracomment>
        <translation>タイトルを更新しました。</translation>
    </message>
    <message id="conversation.rename.cleared">
        <source>Title cleared. Showing the visitor&apos;s name.</source>
        <extracomment>Toast after clearing the custom title</extracomment>
        <translation>タイトルを消去しました。訪問者の名前を表示します。</translation>
    </message>
    <message id="auth.workspaces.add">
        <source>Add Workspace</source>
        <extracomment>Title of the sheet that signs in to one more workspace, and the Settings button that opens it</extracomment>
        <translation>ワークスペースを追加</translation>
    </message>
    <message id="auth.workspaces.addMessage">
        <source>Sign in to another workspace. You’ll stay signed in to the ones you already have.</source>
        <extracomment>Under the fields of the sheet that signs in to one more workspace</extracomment>
        <translation>別のワークスペースにサインインします。すでにサインインしているワークスペースはそのままです。</translation>
    </message>
    <message id="auth.workspaces.currentBadge">
        <source>Current</source>
        <extracomment>Screen-reader name of the check mark on the workspace in use</extracomment>
        <translation>現在</translation>
    </message>
    <message id="auth.workspaces.signOutOne.button">
        <source>Sign Out</source>
        <extracomment>Signs out of one workspace (asks first)</extracomment>
        <translation>サインアウト</translation>
    </message>
    <message id="auth.server.remove">
        <source>Remove</source>
        <extracomment>Removes a connected domain (asks first)</extracomment>
        <translation>削除</translation>
    </message>
    <message id="auth.server.rename">
        <source>Rename</source>
        <extracomment>Renames a connected domain
----------
Title of the prompt that renames a connected domain</extracomment>
        <translation>名前を変更</translation>
    </message>
    <message id="auth.workspaces.signInAgain">
        <source>Sign In Again</source>
        <translation>もう一度サインイン</translation>
    </message>
    <message id="auth.server.rename.save">
        <source>Save</source>
        <extracomment>Saves the new name of a connected domain</extracomment>
        <translation>保存</translation>
    </message>
    <message id="composer.quickReplies.loading">
        <source>Loading quick replies…</source>
        <extracomment>Shown while quick replies are loading</extracomment>
        <translation>クイック返信を読み込み中…</translation>
    </message>
    <message id="composer.quickReplies.emptyTitle">
        <source>No quick replies yet</source>
        <extracomment>Empty state title: the workspace has no quick replies</extracomment>
        <translation>クイック返信はまだありません</translation>
    </message>
    <message id="composer.quickReplies.emptyMessage">
        <source>Ask your workspace admin to add quick replies.</source>
        <extracomment>Empty state message for quick replies. Do not mention the web dashboard.</extracomment>
        <translation>ワークスペースの管理者にクイック返信の追加を依頼してください。</translation>
    </message>
    <message id="composer.quickReplies.loadFailed">
        <source>Couldn’t load quick replies.</source>
        <extracomment>Quick replies failed to load</extracomment>
        <translation>クイック返信を読み込めませんでした。</translation>
    </message>
    <message id="composer.quickReplies.inlineHeader">
        <source>Quick replies — click to insert</source>
        <extracomment>Header above inline quick reply suggestions while typing /shortcut</extracomment>
        <translation>クイック返信 — クリックで挿入</translation>
    </message>
    <message id="composer.quickReplies.title">
        <source>Quick replies</source>
        <extracomment>Title of the quick replies picker sheet</extracomment>
        <translation>クイック返信</translation>
    </message>
    <message id="composer.quickReplies.searchPrompt">
        <source>Search shortcut, title or text</source>
        <extracomment>Search field placeholder in the quick replies picker</extracomment>
        <translation>ショートカット・タイトル・本文を検索</translation>
    </message>
    <message id="composer.internalNote.toggleHint">
        <source>When on, what you send is only visible to your team.</source>
        <extracomment>Hint of the internal note switch in the composer</extracomment>
        <translation>オンにすると、送信内容はチームにのみ表示されます。</translation>
    </message>
    <message id="composer.quickReplies.button">
        <source>Quick replies</source>
        <extracomment>Composer button that opens the quick replies (canned responses) picker</extracomment>
        <translation>クイック返信</translation>
    </message>
    <message id="auth.workspaces.footer">
        <source>Click a workspace to switch. You stay signed in to all of them.</source>
        <extracomment>Footer of the signed-in workspaces in Settings</extracomment>
        <translation>ワークスペースをクリックすると切り替わります。すべてにサインインしたままです。</translation>
    </message>
    <message id="auth.server.list.header">
        <source>Connected Domains</source>
        <extracomment>Header of the domains connected on this device, in Settings</extracomment>
        <translation>接続済みのドメイン</translation>
    </message>
    <message id="auth.server.list.footer">
        <source>Domains you’ve connected on this device. Click one to rename it, or right-click it to remove it.</source>
        <extracomment>Footer of the connected domains in Settings; use your language&apos;s words for click and right-click</extracomment>
        <translation>このデバイスで接続したドメインです。クリックすると名前を変更、右クリックすると削除できます。</translation>
    </message>
    <message id="auth.workspaces.switchFailed">
        <source>Couldn’t switch workspaces. Please try again.</source>
        <extracomment>Alert after a switch to another workspace failed</extracomment>
        <translation>ワークスペースを切り替えられませんでした。もう一度お試しください。</translation>
    </message>
    <message id="auth.workspaces.signOutOne.message">
        <source>This device will stop receiving notifications from this workspace. Your other workspaces stay signed in.</source>
        <extracomment>Message of the confirmation before signing out of one workspace</extracomment>
        <translation>このデバイスにはこのワークスペースの通知が届かなくなります。ほかのワークスペースはサインインしたままです。</translation>
    </message>
    <message id="auth.server.rename.message">
        <source>The name is only shown on this device.</source>
        <extracomment>Message of the prompt that renames a connected domain</extracomment>
        <translation>この名前はこのデバイスにのみ表示されます。</translation>
    </message>
    <message id="auth.server.remove.message">
        <source>You can connect it again at any time.</source>
        <extracomment>Message of the confirmation before removing a connected domain</extracomment>
        <translation>いつでも再接続できます。</translation>
    </message>
    <message id="auth.server.inUse.message">
        <source>You’re still signed in to a workspace on this domain. Sign out of it in the list above first, then remove
</source>
        <extracomment>Why a connected domain cannot be removed yet</extracomment>
        <translation>このドメインのワークスペースにまだサインインしています。先に上のリストでサインアウトしてから、ドメインを削除してください。</translation>
    </message>
    <message id="composer.reply.quoteDroppedInternal">
        <source>Internal notes can only be quoted in another internal note, so the quote was removed.</source>
        <extracomment>Notice: switching from internal note to a public reply removed the quote of an internal note</extracomment>
        <translation>内部メモは別の内部メモでしか引用できないため、引用を削除しました。</translation>
    </message>
    <message id="composer.reply.quotedGone">
        <source>The message you were replying to is no longer here, so the reply won’t quote it.</source>
        <extracomment>Notice: the quoted message was deleted before sending</extracomment>
        <translation>返信先のメッセージはもう存在しないため、返信には引用されません。</translation>
    </message>
    <message id="composer.menu.cut">
        <source>Cut</source>
        <extracomment>Composer text field menu: cut the selected text</extracomment>
        <translation>切り取り</translation>
    </message>
    <message id="composer.menu.copy">
        <source>Copy</source>
        <extracomment>Composer text field menu: copy the selected text</extracomment>
        <translation>コピー</translation>
    </message>
    <message id="composer.menu.paste">
        <source>Paste</source>
        <extracomment>Composer text field menu: paste text, or attach pasted images</extracomment>
        <translation>貼り付け</translation>
    </message>
    <message id="composer.menu.selectAll">
        <source>Select All</source>
        <extracomment>Composer text field menu: select the whole text</extracomment>
        <translation>すべてを選択</translation>
    </message>
    <message id="Insert emoji">
        <source>Insert emoji</source>
        <translation>絵文字を挿入</translation>
    </message>
    <message id="Search emoji">
        <source>Search emoji</source>
        <translation>絵文字を検索</translation>
    </message>
    <message id="Clear search">
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message id="composer.attach.pasteUnreadable">
        <source>Couldn’t read the pasted image. Try copying it again.</source>
        <extracomment>An image pasted into the composer could not be read</extracomment>
        <translation>貼り付けた画像を読み込めませんでした。もう一度コピーしてください。</translation>
    </message>
    <message id="composer.attach.pastedImage">
        <source>Pasted image</source>
        <extracomment>Placeholder name of an image pasted into the composer, shown until it is ready</extracomment>
        <translation>貼り付けた画像</translation>
    </message>
    <message id="No emoji matches “%1”">
        <source>No emoji matches “%1”</source>
        <extracomment>Shown in the emoji picker when the search finds nothing. %1 = the search text as typed</extracomment>
        <translation>「%1」に一致する絵文字はありません</translation>
    </message>
    <message id="emoji.category.smileys">
        <source>Smileys</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>スマイリー</translation>
    </message>
    <message id="emoji.category.gestures">
        <source>Gestures</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>ジェスチャー</translation>
    </message>
    <message id="emoji.category.hearts">
        <source>Hearts</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>ハート</translation>
    </message>
    <message id="emoji.category.objects">
        <source>Things</source>
        <extracomment>Emoji picker category (objects)</extracomment>
        <translation>もの</translation>
    </message>
    <message id="emoji.category.symbols">
        <source>Symbols</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>記号</translation>
    </message>
    <message id="media.external.openTitle">
        <source>Open in Browser?</source>
        <extracomment>Confirmation title before opening an external attachment</extracomment>
        <translation>ブラウザで開きますか？</translation>
    </message>
    <message id="media.external.openConfirm">
        <source>Open</source>
        <extracomment>Confirm button: open the external file</extracomment>
        <translation>開く</translation>
    </message>
    <message id="This image couldn’t be loaded.">
        <source>This image couldn’t be loaded.</source>
        <extracomment>The image viewer could not load the image</extracomment>
        <translation>この画像を読み込めませんでした。</translation>
    </message>
    <message id="media.attachment">
        <source>Attachment</source>
        <extracomment>Fallback name of an attachment without a file name</extracomment>
        <translation>添付ファイル</translation>
    </message>
    <message id="media.external.tapToLoad">
        <source>External file · Click to load</source>
        <extracomment>Placeholder for an attachment hosted outside the workspace storage</extracomment>
        <translation>外部ファイル · クリックして読み込む</translation>
    </message>
    <message id="media.external.source">
        <source>From %1</source>
        <extracomment>Second line on an external attachment card. %1 = host name</extracomment>
        <translation>%1 から</translation>
    </message>
    <message id="media.external.a11y">
        <source>External file %1 from %2. Click to load.</source>
        <extracomment>Screen-reader label of an external attachment card. %1 = file name, %2 = host name</extracomment>
        <translation>%2 からの外部ファイル %1。クリックして読み込みます。</translation>
    </message>
    <message id="media.external.openMessage">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only open it if you trust this site.</source>
        <extracomment>Confirmation message before opening an external attachment. %1 = full host name</extracomment>
        <translation>このファイルはワークスペースのファイルストレージ外の %1 にあります。信頼できるサイトの場合のみ開いてください。</translation>
    </message>
    <message id="Image attachment %1. Click to view full screen.">
        <source>Image attachment %1. Click to view full screen.</source>
        <extracomment>Screen-reader label of an image in a message. %1 = file name</extracomment>
        <translation>画像の添付ファイル %1。クリックすると全画面で表示します。</translation>
    </message>
    <message id="message.attachment.broken">
        <source>This attachment&apos;s link is broken.</source>
        <extracomment>Attachment URL is missing or invalid</extracomment>
        <translation>この添付ファイルのリンクは壊れています。</translation>
    </message>
    <message id="message.file.downloading">
        <source>Downloading…</source>
        <extracomment>File attachment is downloading</extracomment>
        <translation>ダウンロード中…</translation>
    </message>
    <message id="message.file.downloadFailed">
        <source>Couldn&apos;t download. Click to retry.</source>
        <extracomment>File attachment download failed</extracomment>
        <translation>ダウンロードできませんでした。クリックして再試行してください。</translation>
    </message>
    <message id="message.file.noApplication">
        <source>No application opens this kind of file. It is shown in its folder.</source>
        <extracomment>File attachment downloaded, but no application on the computer opens it; its folder was shown</extracomment>
        <translation>この種類のファイルを開けるアプリケーションがありません。ファイルのあるフォルダを表示しています。</translation>
    </message>
    <message id="message.file.tapToOpen">
        <source>Click to open</source>
        <extracomment>Subtitle on a file attachment card</extracomment>
        <translation>クリックして開く</translation>
    </message>
    <message id="auth.workspaces.signOutFailed">
        <source>Couldn’t sign out of %1. Please try again.</source>
        <extracomment>Alert after signing out of one workspace failed; it stays signed in. %1 is the workspace</extracomment>
        <translation>%1からサインアウトできませんでした。もう一度お試しください。</translation>
    </message>
    <message id="composer.attach.pictures">
        <source>Pictures</source>
        <extracomment>Attachment source menu item: pick pictures from the computer&apos;s Pictures folder (use the desktop&apos;s own name of that folder)</extracomment>
        <translation>ピクチャ</translation>
    </message>
    <message id="attachments.tray.starting">
        <source>Starting…</source>
        <extracomment>Status line of an attachment whose upload waits for the server before any bytes move</extracomment>
        <translation>開始中…</translation>
    </message>
    <message id="attachments.tray.finishing">
        <source>Finishing…</source>
        <extracomment>Status line of an attachment whose bytes are stored, while the server confirms the upload</extracomment>
        <translation>完了処理中…</translation>
    </message>
    <message id="attachments.tray.retryUpload">
        <source>Retry uploading %1</source>
        <extracomment>Spoken name of the Retry button of a failed attachment. %1 = file name</extracomment>
        <translation>%1 のアップロードを再試行</translation>
    </message>
    <message id="composer.attach.notReady">
        <source>The reply can go once every attachment is ready. Remove any that failed.</source>
        <extracomment>Notice when Return is pressed while an attachment is still uploading or failed</extracomment>
        <translation>すべての添付ファイルの準備ができると返信を送信できます。失敗したものは削除してください。</translation>
    </message>
    <message id="composer.quickReplies.rateLimited">
        <source>The server is getting too many requests. %1</source>
        <extracomment>Quick replies could not load: the server asked for fewer requests (429). %1 = sentence saying how long to wait, counting down; empty once the wait is over</extracomment>
        <translation>サーバーへのリクエストが多すぎます。%1</translation>
    </message>
    <message id="visitor.section.rating">
        <source>This conversation&apos;s rating</source>
        <extracomment>Visitor profile section: the satisfaction rating of the current conversation</extracomment>
        <translation>この会話の評価</translation>
    </message>
    <message id="settings.notifications.footer">
        <source>Choose which conversations send a push notification to the devices signed in to this account. While this program is open, this computer shows them too, for the workspace you’re in.</source>
        <extracomment>Footer of the Notifications link in Settings. The settings belong to the account; while it runs, this desktop program also shows them as desktop notifications, for the active workspace only.</extracomment>
        <translation>このアカウントにサインインしているデバイスにプッシュ通知を送る会話を選択します。このプログラムを開いている間は、現在のワークスペースの通知がこのコンピュータにも表示されます。</translation>
    </message>
    <message id="settings.timePicker.hours">
        <source>%1, hours</source>
        <extracomment>Screen reader: the hour field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1、時</translation>
    </message>
    <message id="settings.timePicker.minutes">
        <source>%1, minutes</source>
        <extracomment>Screen reader: the minute field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1、分</translation>
    </message>
    <message id="error.notOnThisServer">
        <source>This feature isn’t available on this server.</source>
        <extracomment>404 without the server&apos;s error body: the server does not offer what was asked for</extracomment>
        <translation>この機能はこのサーバーでは利用できません。</translation>
    </message>
    <message id="conversation.header.hintSentences">
        <source>%1. %2</source>
        <extracomment>Screen-reader hint on the conversation header in two sentences: %1 = &quot;Shows visitor details&quot;, %2 = a sentence on who handles the conversation. End %1 as a sentence the way your language does.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message id="composer.reply.mayHaveBeenSent">
        <source>The connection was lost while your reply was being sent, so it may have gone out. Your text stays here until it shows up in the conversation; check before you send it again.</source>
        <extracomment>Alert when the connection dropped after a reply went out, so the server may have it</extracomment>
        <translation>返信の送信中に接続が切れたため、送信済みの可能性があります。会話に表示されるまでテキストはここに残ります。もう一度送信する前に確認してください。</translation>
    </message>
    <message id="composer.reply.confirmedSent">
        <source>Your reply was sent.</source>
        <extracomment>Toast when a reply whose answer was lost shows up in the conversation after all</extracomment>
        <translation>返信を送信しました。</translation>
    </message>
    <message id="mac.attachment.external.title">
        <source>Download External File?</source>
        <extracomment>Save As: confirmation title before downloading a file hosted outside the workspace</extracomment>
        <translation>外部ファイルをダウンロードしますか？</translation>
    </message>
    <message id="mac.attachment.external.confirm">
        <source>Download</source>
        <extracomment>Save As: confirm downloading the external file</extracomment>
        <translation>ダウンロード</translation>
    </message>
    <message id="mac.attachment.saveAs">
        <source>Save As…</source>
        <extracomment>Message context menu item: download the file attachment and save a copy where the agent chooses</extracomment>
        <translation>名前を付けて保存…</translation>
    </message>
    <message id="mac.attachment.external.message">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only download it if you trust this site.</source>
        <extracomment>Save As: confirmation message before downloading a file hosted outside the workspace. %1 = host name</extracomment>
        <translation>このファイルはワークスペースのファイルストレージ外の %1 にあります。信頼できるサイトの場合のみダウンロードしてください。</translation>
    </message>
    <message id="mac.attachment.saveFailed">
        <source>Couldn’t download this file. Check your connection and try again.</source>
        <extracomment>Save As: alert after the file could not be downloaded</extracomment>
        <translation>このファイルをダウンロードできませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.">
        <source>Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.</source>
        <translation>アカウントを削除すると、すべての場所でサインアウトされ、名前とメールアドレスが完全に消去されます。送信済みの返信は、名前なしでワークスペースの会話履歴に残ります。</translation>
    </message>
    <message id="Delete Account">
        <source>Delete Account</source>
        <extracomment>Destructive button that deletes the account</extracomment>
        <translation>アカウントを削除</translation>
    </message>
    <message id="Include the version number when you report a problem — it is the only way to tell which build you are running.">
        <source>Include the version number when you report a problem — it is the only way to tell which build you are running.</source>
        <translation>問題を報告するときはバージョン番号を添えてください。どのビルドをお使いかを知る唯一の方法です。</translation>
    </message>
    <message id="Provided by">
        <source>Provided by</source>
        <translation>提供元</translation>
    </message>
    <message id="You are signed out on every device, and you can’t sign in again.">
        <source>You are signed out on every device, and you can’t sign in again.</source>
        <translation>すべてのデバイスでサインアウトされ、再びサインインできなくなります。</translation>
    </message>
    <message id="Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.">
        <source>Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.</source>
        <translation>名前、メールアドレス、プロフィール写真が消去されます。パスワードと Google サインインの連携は解除されます。</translation>
    </message>
    <message id="Conversations still open and assigned to you go back to the team, so no customer is left waiting.">
        <source>Conversations still open and assigned to you go back to the team, so no customer is left waiting.</source>
        <translation>あなたに割り当てられた未解決の会話はチームに戻るため、待たされるお客様はいません。</translation>
    </message>
    <message id="Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.">
        <source>Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.</source>
        <translation>送信済みの返信はワークスペースの会話履歴に残り、監査記録も保持されますが、あなたの名前やメールアドレスは表示されなくなります。</translation>
    </message>
    <message id="This can’t be undone. Your administrator can’t restore the account.">
        <source>This can’t be undone. Your administrator can’t restore the account.</source>
        <translation>この操作は取り消せません。管理者もアカウントを復元できません。</translation>
    </message>
    <message id="Resend code">
        <source>Resend code</source>
        <translation>コードを再送信</translation>
    </message>
    <message id="You will be asked to confirm it’s you before anything is deleted.">
        <source>You will be asked to confirm it’s you before anything is deleted.</source>
        <translation>何かを削除する前に、本人確認を求められます。</translation>
    </message>
    <message id="What happens">
        <source>What happens</source>
        <translation>どうなるか</translation>
    </message>
    <message id="deleteAccount.intro.ownerNote">
        <source>If you own this workspace, the next step shows what happens to it before anything is deleted.</source>
        <extracomment>Bullet on the first Delete Account screen, shown to everyone</extracomment>
        <translation>このワークスペースのオーナーの場合は、削除の前に次の手順でワークスペースがどうなるかを示します。</translation>
    </message>
    <message id="Continue">
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message id="deleteAccount.owner.choose.header">
        <source>Choose the New Owner</source>
        <translation>新しいオーナーを選択</translation>
    </message>
    <message id="deleteAccount.owner.choose.footer">
        <source>Only admins and agents can become the owner.</source>
        <translation>オーナーになれるのは管理者とエージェントだけです。</translation>
    </message>
    <message id="deleteAccount.owner.transfer.header">
        <source>New Owner</source>
        <translation>新しいオーナー</translation>
    </message>
    <message id="deleteAccount.owner.transfer.change">
        <source>Choose Someone Else</source>
        <translation>別の人を選ぶ</translation>
    </message>
    <message id="deleteAccount.owner.workspace.header">
        <source>Your Workspace Will Be Deleted Too</source>
        <translation>ワークスペースも削除されます</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletData">
        <source>Conversations, contacts, inboxes, quick replies, knowledge, and settings are permanently deleted.</source>
        <translation>会話、連絡先、受信箱、クイック返信、ナレッジ、設定は完全に削除されます。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletWidget">
        <source>Chat widgets and integrations connected to this workspace stop working.</source>
        <translation>このワークスペースに接続されたチャットウィジェットと連携機能は動作しなくなります。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletUndo">
        <source>This can’t be undone, and we can’t restore the workspace.</source>
        <translation>この操作は取り消せず、ワークスペースを復元することもできません。</translation>
    </message>
    <message id="Confirm it’s you">
        <source>Confirm it’s you</source>
        <translation>本人確認</translation>
    </message>
    <message id="Current password">
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message id="6-digit code">
        <source>6-digit code</source>
        <translation>6 桁のコード</translation>
    </message>
    <message id="Resend code in %1s">
        <source>Resend code in %1s</source>
        <translation>%1 秒後にコードを再送信</translation>
    </message>
    <message id="Can’t delete this account">
        <source>Can’t delete this account</source>
        <translation>このアカウントは削除できません</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertTitle">
        <source>Delete your account and workspace?</source>
        <extracomment>Final confirmation title for a sole workspace owner</extracomment>
        <translation>アカウントとワークスペースを削除しますか?</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertTitle">
        <source>Hand over the workspace and delete your account?</source>
        <extracomment>Final confirmation title for a workspace owner who hands over ownership</extracomment>
        <translation>ワークスペースを引き継いでアカウントを削除しますか?</translation>
    </message>
    <message id="Delete your account?">
        <source>Delete your account?</source>
        <extracomment>Final confirmation title for account deletion</extracomment>
        <translation>アカウントを削除しますか?</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertMessage">
        <source>%1 becomes the owner. You will be signed out everywhere and won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = new owner&apos;s name</extracomment>
        <translation>%1 さんがオーナーになります。すべての場所でサインアウトされ、再びサインインできなくなります。この操作は取り消せません。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertMessage">
        <source>“%1” and everything in it will be permanently deleted, and you won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = workspace name</extracomment>
        <translation>「%1」とその中のすべてが完全に削除され、再びサインインできなくなります。この操作は取り消せません。</translation>
    </message>
    <message id="This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.">
        <source>This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.</source>
        <extracomment>Final confirmation message for account deletion</extracomment>
        <translation>この操作は取り消せません。すべての場所でサインアウトされ、再びサインインできなくなります。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.button">
        <source>Delete Account and Workspace</source>
        <extracomment>Destructive button for a sole workspace owner</extracomment>
        <translation>アカウントとワークスペースを削除</translation>
    </message>
    <message id="deleteAccount.footer.password">
        <source>Your password confirms that it’s you — not just someone holding this phone.</source>
        <extracomment>Footer under the password field in account deletion</extracomment>
        <translation>パスワードで、この端末を手にした別の人ではなく本人であることを確認します。</translation>
    </message>
    <message id="deleteAccount.footer.codeSentTo">
        <source>Your account has no password, so we emailed a confirmation code to %1.</source>
        <extracomment>Footer in account deletion. %1 = masked email address</extracomment>
        <translation>アカウントにパスワードがないため、確認コードを %1 にメールで送信しました。</translation>
    </message>
    <message id="deleteAccount.footer.codeSent">
        <source>Your account has no password, so we emailed a confirmation code.</source>
        <extracomment>Footer in account deletion when the address is unknown</extracomment>
        <translation>アカウントにパスワードがないため、確認コードをメールで送信しました。</translation>
    </message>
    <message id="deleteAccount.footer.expires">
        <source> It expires in %1 minutes.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it. %1 = minutes</extracomment>
        <translation>有効期限は %1 分です。</translation>
    </message>
    <message id="deleteAccount.footer.reused">
        <source> A code was sent moments ago — use that one, it is still valid.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it.</extracomment>
        <translation>少し前にコードを送信しました。まだ有効なので、そのコードを使ってください。</translation>
    </message>
    <message id="deleteAccount.owner.choose.explanation">
        <source>You own “%1”. Before your account is deleted, ownership passes to the teammate you choose. They get full control of the workspace, and everything in it stays as it is.</source>
        <extracomment>Explanation above the list of possible new owners. %1 = workspace name</extracomment>
        <translation>あなたは「%1」のオーナーです。アカウントを削除する前に、選んだチームメイトにオーナー権限が移ります。その人がワークスペースを完全に管理でき、中身はそのまま残ります。</translation>
    </message>
    <message id="deleteAccount.owner.transfer.bullet">
        <source>%1 becomes the owner of “%2”. Everything else in the workspace stays as it is.</source>
        <extracomment>%1 = new owner&apos;s name, %2 = workspace name</extracomment>
        <translation>%1 さんが「%2」のオーナーになります。ワークスペースのその他の内容はそのまま残ります。</translation>
    </message>
    <message id="deleteAccount.owner.workspace.explanation">
        <source>You’re the only member of “%1”, so deleting your account also permanently deletes the workspace and everything in it. No one else loses access.</source>
        <extracomment>%1 = workspace name</extracomment>
        <translation>あなたは「%1」の唯一のメンバーのため、アカウントを削除するとワークスペースとその中のすべても完全に削除されます。ほかにアクセスを失う人はいません。</translation>
    </message>
    <message id="deleteAccount.role.admin">
        <source>Admin</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>管理者</translation>
    </message>
    <message id="deleteAccount.role.agent">
        <source>Agent</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>エージェント</translation>
    </message>
    <message id="deleteAccount.blocked.noSuccessor">
        <source>No one else in this workspace can take over as owner, so your account can’t be deleted here. Contact us and we’ll help.</source>
        <extracomment>The other members are all view-only, so no one can become the owner</extracomment>
        <translation>このワークスペースにはオーナーを引き継げる人がいないため、ここではアカウントを削除できません。お問い合わせいただければお手伝いします。</translation>
    </message>
    <message id="deleteAccount.blocked.needsHelp">
        <source>This workspace needs our help before it can be deleted. Contact us and we’ll take care of it.</source>
        <extracomment>Sole owner cannot delete the workspace in the app yet. Never mention prices, plans, subscriptions, or billing.</extracomment>
        <translation>このワークスペースを削除するには、こちらでの対応が必要です。お問い合わせいただければ対応します。</translation>
    </message>
    <message id="deleteAccount.blocked.ownerContact">
        <source>You own this workspace, so this account can’t be deleted from the app right now. Contact us and we’ll help.</source>
        <extracomment>Owner deletion is not available (server not updated). Do not mention the web admin, plans, or billing.</extracomment>
        <translation>あなたはこのワークスペースのオーナーのため、現在このアカウントはアプリから削除できません。お問い合わせいただければお手伝いします。</translation>
    </message>
    <message id="deleteAccount.blocked.platformAdmin">
        <source>Platform administrator accounts can’t be deleted from the app. Contact support.</source>
        <extracomment>Account deletion blocked for platform admins</extracomment>
        <translation>プラットフォーム管理者のアカウントはアプリから削除できません。サポートにお問い合わせください。</translation>
    </message>
    <message id="deleteAccount.blocked.suspended">
        <source>This account is suspended. Contact support before deleting it.</source>
        <extracomment>Account deletion blocked: account suspended</extracomment>
        <translation>このアカウントは停止されています。削除する前にサポートにお問い合わせください。</translation>
    </message>
    <message id="deleteAccount.blocked.impersonation">
        <source>An account can only be deleted by the person signed in to it.</source>
        <extracomment>Account deletion blocked during impersonation</extracomment>
        <translation>アカウントを削除できるのは、そのアカウントにサインインしている本人だけです。</translation>
    </message>
    <message id="deleteAccount.blocked.alreadyDeleted">
        <source>This account has already been deleted. Sign out to finish.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>このアカウントはすでに削除されています。サインアウトして完了してください。</translation>
    </message>
    <message id="deleteAccount.blocked.updateApp">
        <source>This version of the app can’t complete this step for your account. Update the app and try again.</source>
        <extracomment>The server asked for something this app version doesn&apos;t understand. Do not mention the web admin.</extracomment>
        <translation>このバージョンのアプリでは、お使いのアカウントでこの手順を完了できません。アプリをアップデートしてもう一度お試しください。</translation>
    </message>
    <message id="deleteAccount.error.tooManyAttempts">
        <source>Too many attempts. Wait a minute and try again.</source>
        <extracomment>Rate limited on account deletion</extracomment>
        <translation>試行回数が多すぎます。1 分ほど待ってからもう一度お試しください。</translation>
    </message>
    <message id="deleteAccount.error.membersChanged">
        <source>The members of this workspace have changed. Review and try again.</source>
        <extracomment>The chosen new owner is no longer available, or someone joined the workspace</extracomment>
        <translation>このワークスペースのメンバーが変わりました。確認してもう一度お試しください。</translation>
    </message>
    <message id="deleteAccount.error.codeCooldown">
        <source>A code was just sent. Check your email.</source>
        <extracomment>Resend requested too soon</extracomment>
        <translation>コードを送信したばかりです。メールをご確認ください。</translation>
    </message>
    <message id="deleteAccount.error.notFromApp">
        <source>This account can’t be deleted from the app. Contact support.</source>
        <extracomment>Account can&apos;t be deleted in the app</extracomment>
        <translation>このアカウントはアプリから削除できません。サポートにお問い合わせください。</translation>
    </message>
    <message id="deleteAccount.error.alreadyDeleted">
        <source>This account has already been deleted.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>このアカウントはすでに削除されています。</translation>
    </message>
    <message id="deleteAccount.error.required">
        <source>Enter your password or code to continue.</source>
        <extracomment>Confirmation field is empty</extracomment>
        <translation>続けるにはパスワードまたはコードを入力してください。</translation>
    </message>
    <message id="deleteAccount.error.mismatch">
        <source>That didn’t match. Check what you entered and try again.</source>
        <extracomment>Wrong password or code. Must not say which one.</extracomment>
        <translation>一致しませんでした。入力内容を確認してもう一度お試しください。</translation>
    </message>
    <message id="Flagged">
        <source>Flagged</source>
        <translation>フラグ付き</translation>
    </message>
    <message id="Status">
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message id="To do">
        <source>To do</source>
        <translation>未対応</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="Show all">
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
    <message id="Reopen">
        <source>Reopen</source>
        <translation>再開</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message id="Flagged message">
        <source>Flagged message</source>
        <translation>フラグ付きのメッセージ</translation>
    </message>
    <message id="Conversation">
        <source>Conversation</source>
        <translation>会話</translation>
    </message>
    <message id="Leave this empty and save to remove the note.">
        <source>Leave this empty and save to remove the note.</source>
        <translation>空のまま保存するとメモが削除されます。</translation>
    </message>
    <message id="Period">
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message id="Team">
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message id="No activity in this period.">
        <source>No activity in this period.</source>
        <translation>この期間のアクティビティはありません。</translation>
    </message>
    <message id="AI Assistant">
        <source>AI Assistant</source>
        <translation>AI アシスタント</translation>
    </message>
    <message id="Ratings given to AI-handled conversations">
        <source>Ratings given to AI-handled conversations</source>
        <translation>AI が対応した会話への評価</translation>
    </message>
    <message id="Replies, response times, and customer ratings for everyone in your workspace.">
        <source>Replies, response times, and customer ratings for everyone in your workspace.</source>
        <translation>ワークスペースの全員の返信、応答時間、顧客評価。</translation>
    </message>
    <message id="Team stats">
        <source>Team stats</source>
        <translation>チームの統計</translation>
    </message>
    <message id="saved.byline.flaggedBy">
        <source>Flagged by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who flagged the message</extracomment>
        <translation>%1 がフラグ付け</translation>
    </message>
    <message id="saved.byline.doneBy">
        <source>Done by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who completed the item</extracomment>
        <translation>%1 が対応済み</translation>
    </message>
    <message id="saved.byline.done">
        <source>Done</source>
        <extracomment>Flagged list byline when the completer is unknown</extracomment>
        <translation>対応済み</translation>
    </message>
    <message id="mac.saved.empty.all">
        <source>No flagged messages yet.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (All filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>フラグ付きのメッセージはまだありません。
会話のメッセージを右クリックしてフラグを付けます。</translation>
    </message>
    <message id="mac.saved.empty.todo">
        <source>Nothing to follow up on.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (To do filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>フォローアップする項目はありません。
会話のメッセージを右クリックしてフラグを付けます。</translation>
    </message>
    <message id="saved.empty.done">
        <source>No completed items yet.</source>
        <extracomment>Flagged list empty state (Done filter)</extracomment>
        <translation>対応済みの項目はまだありません。</translation>
    </message>
    <message id="teamStats.period.week">
        <source>7d</source>
        <extracomment>Team stats period picker: last 7 days (keep it short)</extracomment>
        <translation>7日</translation>
    </message>
    <message id="teamStats.period.month">
        <source>30d</source>
        <extracomment>Team stats period picker: last 30 days (keep it short)</extracomment>
        <translation>30日</translation>
    </message>
    <message id="teamStats.period.quarter">
        <source>90d</source>
        <extracomment>Team stats period picker: last 90 days (keep it short)</extracomment>
        <translation>90日</translation>
    </message>
    <message id="teamStats.period.year">
        <source>1y</source>
        <extracomment>Team stats period picker: last year (keep it short)</extracomment>
        <translation>1年</translation>
    </message>
    <message id="teamStats.memberLine">
        <source>%1 replies · %2 resolved · FRT %3</source>
        <extracomment>Team stats row. %1 = replies count, %2 = resolved count, %3 = median first response time (FRT)</extracomment>
        <translation>返信 %1 件 · 解決 %2 件 · 初回応答 %3</translation>
    </message>
    <message id="teamStats.a11yRating">
        <source>Average rating %1 from %2 ratings</source>
        <extracomment>Screen reader. %1 = average rating (e.g. 4.6), %2 = number of ratings</extracomment>
        <translation>平均評価 %1（%2 件の評価）</translation>
    </message>
    <message id="teamStats.a11yNoRatings">
        <source>No ratings yet</source>
        <extracomment>Screen reader: no ratings</extracomment>
        <translation>評価はまだありません</translation>
    </message>
    <message id="teamStats.avgRatingCount">
        <source>Avg. rating (%1)</source>
        <extracomment>Team stats tile: average customer rating. %1 = number of ratings</extracomment>
        <translation>平均評価（%1）</translation>
    </message>
    <message id="teamStats.avgRating">
        <source>Avg. rating</source>
        <extracomment>Team stats tile: average customer rating</extracomment>
        <translation>平均評価</translation>
    </message>
    <message id="Last %1 days">
        <source>Last %1 days</source>
        <translation>過去 %1 日間</translation>
    </message>
    <message id="teamStats.frtWindowNote">
        <source>First response is measured over the last %1 days.</source>
        <extracomment>Team stats footnote shown for the 1-year period: the first-response time only covers the last N days (the server caps it at 90). %1 = number of days</extracomment>
        <translation>初回応答は過去 %1 日間で計測されます。</translation>
    </message>
    <message id="mac.report.updated">
        <source>Updated %1. Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer. %1 is the date and time the numbers were generated. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>%1 に更新。Ctrl+R で更新します。</translation>
    </message>
    <message id="mac.report.refreshHint">
        <source>Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer when there is no timestamp. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>Ctrl+R で更新します。</translation>
    </message>
    <message id="teamStats.replies">
        <source>Replies</source>
        <extracomment>Team stats tile: number of agent replies</extracomment>
        <translation>返信</translation>
    </message>
    <message id="teamStats.firstResponse">
        <source>First response (median)</source>
        <extracomment>Team stats tile: median first response time</extracomment>
        <translation>初回応答（中央値）</translation>
    </message>
    <message id="teamStats.avgResolve">
        <source>Avg. time to resolve</source>
        <extracomment>Team stats tile: average time to resolve</extracomment>
        <translation>平均解決時間</translation>
    </message>
    <message id="media.video.pause">
        <source>Pause video</source>
        <extracomment>Screen-reader label of the pause button of the video player</extracomment>
        <translation>動画を一時停止</translation>
    </message>
    <message id="media.video.play">
        <source>Play video</source>
        <extracomment>Screen-reader label of the play button of the video player</extracomment>
        <translation>動画を再生</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <extracomment>Generic close button</extracomment>
        <translation>閉じる</translation>
    </message>
    <message id="message.video.unsupported">
        <source>This video can&apos;t be played in the app.</source>
        <extracomment>A video whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>この動画はアプリ内で再生できません。</translation>
    </message>
    <message id="common.openInBrowser">
        <source>Open in Browser</source>
        <extracomment>Button that opens an attachment or link in the browser</extracomment>
        <translation>ブラウザで開く</translation>
    </message>
    <message id="media.audio.unavailableWhileDictating">
        <source>Unavailable while dictating</source>
        <extracomment>Voice message playback is disabled during dictation</extracomment>
        <translation>音声入力中は使用できません</translation>
    </message>
    <message id="message.audio.playbackFailed">
        <source>Couldn&apos;t play. Click play to retry.</source>
        <extracomment>Voice message playback failed</extracomment>
        <translation>再生できませんでした。再生をクリックしてやり直してください。</translation>
    </message>
    <message id="message.audio.pause">
        <source>Pause voice message</source>
        <extracomment>Screen-reader label of the pause button on a voice message</extracomment>
        <translation>ボイスメッセージを一時停止</translation>
    </message>
    <message id="message.audio.play">
        <source>Play voice message</source>
        <extracomment>Screen-reader label of the play button on a voice message</extracomment>
        <translation>ボイスメッセージを再生</translation>
    </message>
    <message id="media.audio.unavailableWhileDictatingA11y">
        <source>Voice messages can’t be played while you’re dictating. Stop dictation first.</source>
        <extracomment>Screen-reader explanation on the play button of a voice message while dictating</extracomment>
        <translation>音声入力中はボイスメッセージを再生できません。先に音声入力を止めてください。</translation>
    </message>
    <message id="message.audio.unsupported">
        <source>This audio can&apos;t be played in the app.</source>
        <extracomment>A voice message whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>この音声はアプリ内で再生できません。</translation>
    </message>
    <message id="message.transcript.label">
        <source>Transcript</source>
        <extracomment>Label before the transcript of a voice message, read by screen readers</extracomment>
        <translation>文字起こし</translation>
    </message>
    <message id="message.transcript.pending">
        <source>Transcribing…</source>
        <extracomment>A voice message&apos;s transcript is being made</extracomment>
        <translation>文字起こし中…</translation>
    </message>
    <message id="message.ai.typing">
        <source>AI is typing…</source>
        <extracomment>Shown while the AI reply is streaming in</extracomment>
        <translation>AIが入力中…</translation>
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
        <translation>AIトレース</translation>
    </message>
    <message id="aiTrace.unavailable">
        <source>No trace was recorded for this reply.</source>
        <extracomment>AI trace sheet: this AI reply has no trace (e.g. older replies)</extracomment>
        <translation>この返信にはトレースが記録されていません。</translation>
    </message>
    <message id="aiTrace.notFound">
        <source>Couldn’t find this reply in the recent messages, so its trace can’t be shown. It may have been deleted — or try again in a moment.</source>
        <extracomment>AI trace sheet: the reply could not be located when fetching its trace (different from &apos;no trace recorded&apos;)</extracomment>
        <translation>最近のメッセージにこの返信が見つからないため、トレースを表示できません。削除された可能性があります。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="aiTrace.loading">
        <source>Loading trace…</source>
        <extracomment>AI trace sheet: fetching the trace from the server</extracomment>
        <translation>トレースを読み込み中…</translation>
    </message>
    <message id="message.meta.trace">
        <source>Trace</source>
        <extracomment>Small link under an AI reply that opens how the AI produced it (same as the web inbox &apos;Trace&apos;)</extracomment>
        <translation>トレース</translation>
    </message>
    <message id="aiTrace.menuItem">
        <source>View AI trace</source>
        <extracomment>Long-press menu item on an AI reply: shows how the reply was produced</extracomment>
        <translation>AIトレースを表示</translation>
    </message>
    <message id="message.ai.streamingA11y">
        <source>AI Assistant is writing a reply</source>
        <extracomment>Screen reader label while the AI reply is streaming</extracomment>
        <translation>AIアシスタントが返信を作成中</translation>
    </message>
    <message id="aiTrace.retrieval.skippedSmallTalk">
        <source>Skipped — small talk</source>
        <extracomment>AI trace: knowledge base not searched because the message was small talk</extracomment>
        <translation>スキップ — 雑談</translation>
    </message>
    <message id="aiTrace.retrieval.skippedRagDisabled">
        <source>Skipped — knowledge base off</source>
        <extracomment>AI trace: knowledge base not searched because it is turned off</extracomment>
        <translation>スキップ — ナレッジベースがオフ</translation>
    </message>
    <message id="aiTrace.retrieval.skippedNoQuery">
        <source>Skipped — nothing to search</source>
        <extracomment>AI trace: knowledge base not searched because there was no question text</extracomment>
        <translation>スキップ — 検索する内容なし</translation>
    </message>
    <message id="aiTrace.retrieval.keyword">
        <source>Keyword fallback</source>
        <extracomment>AI trace: knowledge base searched by keywords because vector search was unavailable</extracomment>
        <translation>キーワード検索(代替)</translation>
    </message>
    <message id="aiTrace.retrieval.embedding">
        <source>Vector search</source>
        <extracomment>AI trace: knowledge base searched by vector similarity</extracomment>
        <translation>ベクトル検索</translation>
    </message>
    <message id="aiTrace.refusal.retrievalUnavailable">
        <source>Could not search the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base could not be searched</extracomment>
        <translation>ナレッジベースを検索できませんでした</translation>
    </message>
    <message id="aiTrace.refusal.noKnowledge">
        <source>No evidence in the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base had nothing relevant</extracomment>
        <translation>ナレッジベースに根拠なし</translation>
    </message>
    <message id="aiTrace.refusal.handedOff">
        <source>refused, handed to a human</source>
        <extracomment>AI trace: the AI refused and handed the conversation to a human</extracomment>
        <translation>回答を拒否し担当者へ引き継ぎ</translation>
    </message>
    <message id="aiTrace.refusal.noHandoff">
        <source>refused, handoff is off for this workspace</source>
        <extracomment>AI trace: the AI refused; handoff to humans is turned off</extracomment>
        <translation>回答を拒否(このワークスペースでは引き継ぎがオフ)</translation>
    </message>
    <message id="aiTrace.handoff.byRefusal">
        <source>forced by the refusal rule</source>
        <extracomment>AI trace: handoff was forced because the AI had no evidence</extracomment>
        <translation>拒否ルールにより強制</translation>
    </message>
    <message id="aiTrace.handoff.byModel">
        <source>decided by the model</source>
        <extracomment>AI trace: the model itself decided to hand off</extracomment>
        <translation>モデルが判断</translation>
    </message>
    <message id="aiTrace.handoff.customerRequest">
        <source>Visitor asked for a human</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>訪問者が担当者を希望</translation>
    </message>
    <message id="aiTrace.handoff.missingKnowledge">
        <source>No knowledge to answer</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>回答に必要な知識がない</translation>
    </message>
    <message id="aiTrace.handoff.unsupportedRequest">
        <source>AI cannot perform this</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>AIでは対応できない</translation>
    </message>
    <message id="aiTrace.handoff.policyRestriction">
        <source>Policy restriction</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>ポリシーによる制限</translation>
    </message>
    <message id="aiTrace.handoff.toolFailure">
        <source>Tool or provider failure</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>ツールまたはプロバイダーの障害</translation>
    </message>
    <message id="aiTrace.handoff.pendingClarification">
        <source>Needs a human to keep asking</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>担当者による確認が必要</translation>
    </message>
    <message id="aiTrace.handoff.usageLimit">
        <source>AI usage limit reached</source>
        <extracomment>AI trace handoff reason. Must not mention prices, plans, quotas or purchases.</extracomment>
        <translation>AIの利用上限に達しました</translation>
    </message>
    <message id="aiTrace.handoff.unspecified">
        <source>Not stated</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>未記載</translation>
    </message>
    <message id="aiTrace.omitted">
        <source>+%1 more not recorded</source>
        <extracomment>AI trace: more entries existed but were not stored. %1 = count</extracomment>
        <translation>ほか %1 件は未記録</translation>
    </message>
    <message id="aiTrace.mode.none">
        <source>No lookup needed</source>
        <extracomment>AI trace: the question did not need a knowledge base lookup</extracomment>
        <translation>検索不要</translation>
    </message>
    <message id="aiTrace.mode.required">
        <source>Product fact — evidence required</source>
        <extracomment>AI trace: the question is about a product fact and must be backed by the knowledge base</extracomment>
        <translation>製品情報 — 根拠が必須</translation>
    </message>
    <message id="aiTrace.mode.optional">
        <source>Optional evidence</source>
        <extracomment>AI trace: knowledge base evidence is optional for this question</extracomment>
        <translation>根拠は任意</translation>
    </message>
    <message id="aiTrace.retrieval.passages">
        <source>%1 passages</source>
        <extracomment>AI trace: number of knowledge base passages that were used. %1 = count</extracomment>
        <translation>%1 件の抜粋</translation>
    </message>
    <message id="aiTrace.retrieval.failed">
        <source>Retrieval failed</source>
        <extracomment>AI trace: the knowledge base search failed</extracomment>
        <translation>検索に失敗しました</translation>
    </message>
    <message id="aiTrace.retrieval.empty">
        <source>No match</source>
        <extracomment>AI trace: the knowledge base search found nothing</extracomment>
        <translation>一致なし</translation>
    </message>
    <message id="aiTrace.source.fallback">
        <source>Static fallback</source>
        <extracomment>AI trace: a fixed fallback text was sent instead of calling the model</extracomment>
        <translation>固定の代替文</translation>
    </message>
    <message id="aiTrace.source.refusal">
        <source>Not called (refused)</source>
        <extracomment>AI trace: the model was not called because the AI refused</extracomment>
        <translation>未呼び出し(拒否)</translation>
    </message>
    <message id="aiTrace.source.llm">
        <source>LLM</source>
        <extracomment>AI trace: a language model wrote the reply</extracomment>
        <translation>LLM</translation>
    </message>
    <message id="aiTrace.quality.retries">
        <source>rewritten %1 times</source>
        <extracomment>AI trace: the draft was rewritten by the quality check. %1 = count</extracomment>
        <translation>%1 回書き直し</translation>
    </message>
    <message id="aiTrace.quality.fallbackUsed">
        <source>safe fallback used</source>
        <extracomment>AI trace: a safe fallback wording replaced the draft</extracomment>
        <translation>安全な代替文を使用</translation>
    </message>
    <message id="aiTrace.quality.clean">
        <source>passed first time</source>
        <extracomment>AI trace: the draft passed the quality check without rewrites</extracomment>
        <translation>一度で合格</translation>
    </message>
    <message id="aiTrace.step.classify">
        <source>Classify</source>
        <extracomment>AI trace step</extracomment>
        <translation>分類</translation>
    </message>
    <message id="aiTrace.step.retrieve">
        <source>Retrieve</source>
        <extracomment>AI trace step</extracomment>
        <translation>検索</translation>
    </message>
    <message id="aiTrace.step.toolCall">
        <source>Call tools</source>
        <extracomment>AI trace step</extracomment>
        <translation>ツール呼び出し</translation>
    </message>
    <message id="aiTrace.step.refuse">
        <source>Refuse</source>
        <extracomment>AI trace step</extracomment>
        <translation>拒否</translation>
    </message>
    <message id="aiTrace.step.generate">
        <source>Generate</source>
        <extracomment>AI trace step</extracomment>
        <translation>生成</translation>
    </message>
    <message id="aiTrace.step.qualityRetry">
        <source>Retry</source>
        <extracomment>AI trace step: draft rewritten</extracomment>
        <translation>再作成</translation>
    </message>
    <message id="aiTrace.step.qualityFallback">
        <source>Safe fallback</source>
        <extracomment>AI trace step: safe fallback wording used</extracomment>
        <translation>安全な代替</translation>
    </message>
    <message id="aiTrace.step.handoff">
        <source>Hand off</source>
        <extracomment>AI trace step</extracomment>
        <translation>引き継ぎ</translation>
    </message>
    <message id="aiTrace.duration.ms">
        <source>%1 ms</source>
        <extracomment>AI trace: how long a tool call took. %1 = milliseconds, already formatted (e.g. 1,250)</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message id="aiTrace.tokens.value">
        <source>in %1 · out %2</source>
        <extracomment>AI trace: token usage. %1 = input tokens, %2 = output tokens</extracomment>
        <translation>入力 %1 · 出力 %2</translation>
    </message>
    <message id="aiTrace.vision.sent">
        <source>%1/%2 sent</source>
        <extracomment>AI trace: images sent to the model. %1 = sent, %2 = attachments</extracomment>
        <translation>%1/%2 送信</translation>
    </message>
    <message id="aiTrace.vision.degraded">
        <source>retried without images</source>
        <extracomment>AI trace: sending images failed, retried without them</extracomment>
        <translation>画像なしで再試行</translation>
    </message>
    <message id="aiTrace.vision.offPlatform">
        <source>off platform-wide</source>
        <extracomment>AI trace: image reading is turned off for the whole platform</extracomment>
        <translation>プラットフォーム全体でオフ</translation>
    </message>
    <message id="aiTrace.vision.offTenant">
        <source>off for this workspace</source>
        <extracomment>AI trace: image reading is turned off for this workspace</extracomment>
        <translation>このワークスペースではオフ</translation>
    </message>
    <message id="aiTrace.vision.offModel">
        <source>model has no vision</source>
        <extracomment>AI trace: the model cannot read images</extracomment>
        <translation>モデルは画像に非対応</translation>
    </message>
    <message id="aiTrace.intro">
        <source>How this AI reply was produced</source>
        <extracomment>Header above the overview in the AI trace sheet</extracomment>
        <translation>このAI返信の作成過程</translation>
    </message>
    <message id="aiTrace.row.knowledgeMode">
        <source>Knowledge need</source>
        <extracomment>AI trace row label: how much evidence the question needed</extracomment>
        <translation>知識の必要性</translation>
    </message>
    <message id="aiTrace.row.retrieval">
        <source>Retrieval</source>
        <extracomment>AI trace row label: knowledge base search</extracomment>
        <translation>検索</translation>
    </message>
    <message id="aiTrace.row.model">
        <source>Model</source>
        <extracomment>AI trace row label: the language model used</extracomment>
        <translation>モデル</translation>
    </message>
    <message id="aiTrace.row.quality">
        <source>Quality gate</source>
        <extracomment>AI trace row label: whether the draft passed the quality check</extracomment>
        <translation>品質チェック</translation>
    </message>
    <message id="aiTrace.row.refusal">
        <source>Refused</source>
        <extracomment>AI trace row label: the AI refused to answer</extracomment>
        <translation>拒否</translation>
    </message>
    <message id="aiTrace.row.handoff">
        <source>Handoff</source>
        <extracomment>AI trace row label: the conversation was handed to a human</extracomment>
        <translation>引き継ぎ</translation>
    </message>
    <message id="aiTrace.section.citations">
        <source>Knowledge cited</source>
        <extracomment>AI trace section: knowledge base documents the reply was based on</extracomment>
        <translation>引用された知識</translation>
    </message>
    <message id="aiTrace.row.query">
        <source>Search query</source>
        <extracomment>AI trace row label: the text used to search the knowledge base</extracomment>
        <translation>検索クエリ</translation>
    </message>
    <message id="aiTrace.citations.none">
        <source>Nothing was cited for this reply.</source>
        <extracomment>AI trace: the knowledge base was searched but nothing was cited</extracomment>
        <translation>この返信では何も引用されていません。</translation>
    </message>
    <message id="aiTrace.section.tools">
        <source>Tool calls</source>
        <extracomment>AI trace section: tools the AI called while answering</extracomment>
        <translation>ツール呼び出し</translation>
    </message>
    <message id="aiTrace.tools.none">
        <source>No tool calls</source>
        <extracomment>AI trace: the AI did not call any tools</extracomment>
        <translation>ツール呼び出しなし</translation>
    </message>
    <message id="aiTrace.section.details">
        <source>Details</source>
        <extracomment>AI trace section: technical details</extracomment>
        <translation>詳細</translation>
    </message>
    <message id="aiTrace.row.tokens">
        <source>Tokens</source>
        <extracomment>AI trace row label: token usage</extracomment>
        <translation>トークン</translation>
    </message>
    <message id="aiTrace.row.supportState">
        <source>Detected state</source>
        <extracomment>AI trace row label: the support state the classifier detected</extracomment>
        <translation>検出された状態</translation>
    </message>
    <message id="aiTrace.row.vision">
        <source>Images</source>
        <extracomment>AI trace row label: whether images were sent to the model</extracomment>
        <translation>画像</translation>
    </message>
    <message id="aiTrace.retrieval.cacheHit">
        <source>embedding cached</source>
        <extracomment>AI trace: the search embedding came from cache</extracomment>
        <translation>埋め込みはキャッシュから</translation>
    </message>
    <message id="aiTrace.section.steps">
        <source>Steps</source>
        <extracomment>AI trace section: pipeline steps</extracomment>
        <translation>ステップ</translation>
    </message>
    <message id="aiConsent.dictation.title">
        <source>Dictation</source>
        <extracomment>Third-party AI notice: heading of the dictation (voice to text) row</extracomment>
        <translation>音声入力</translation>
    </message>
    <message id="aiConsent.translation.title">
        <source>Translate</source>
        <extracomment>Third-party AI notice: heading of the translation row</extracomment>
        <translation>翻訳</translation>
    </message>
    <message id="aiConsent.dictation.body">
        <source>When you click the microphone, your voice recording is sent to OpenAI to turn it into text. Kestrio doesn’t keep the recording.</source>
        <extracomment>Third-party AI notice: what dictation sends and to whom</extracomment>
        <translation>マイクをクリックすると、録音した音声がテキストに変換するために OpenAI に送信されます。Kestrio は録音を保存しません。</translation>
    </message>
    <message id="aiConsent.translation.body">
        <source>When you click Translate, the message or draft you chose is sent to OpenAI to translate it. It may include your customer’s name or other details.</source>
        <extracomment>Third-party AI notice: what translation sends and to whom</extracomment>
        <translation>「翻訳」をクリックすると、選んだメッセージまたは下書きが翻訳のために OpenAI に送信されます。お客様の名前やその他の情報が含まれる場合があります。</translation>
    </message>
    <message id="aiConsent.retention">
        <source>OpenAI may keep this content for a limited time to prevent abuse. You can turn this off anytime in Settings › AI Features.</source>
        <extracomment>Third-party AI notice: retention and how to withdraw consent. Use the app&apos;s own names for Settings and AI Features.</extracomment>
        <translation>OpenAI は不正利用を防ぐため、このコンテンツを一定期間保存することがあります。設定 › AI 機能でいつでもオフにできます。</translation>
    </message>
    <message id="aiConsent.otherDomain">
        <source>If you use a workspace on a domain you connected, Dictation and Translate go to that domain instead, and its operator decides which AI service is used.</source>
        <extracomment>Third-party AI notice and Settings › AI Features: what happens on a domain the user connected (Connect Domain) instead of the default Kestrio domain. Use the app&apos;s own words for “domain you connected”, Dictation and Translate.</extracomment>
        <translation>接続したドメインのワークスペースを使用している場合、音声入力と翻訳はそのドメインに送られ、どの AI サービスを使うかはその運営者が決めます。</translation>
    </message>
    <message id="aiConsent.privacyLink">
        <source>Privacy details</source>
        <extracomment>Link on the third-party AI notice that opens the app privacy page</extracomment>
        <translation>プライバシーの詳細</translation>
    </message>
    <message id="aiConsent.title">
        <source>Dictation and Translate use OpenAI</source>
        <extracomment>Title of the one-time notice shown before the first dictation or translation. OpenAI is a company name, do not translate.</extracomment>
        <translation>音声入力と翻訳には OpenAI を使用します</translation>
    </message>
    <message id="aiConsent.intro">
        <source>To turn your voice into text and to translate messages, Kestrio sends content to OpenAI, a third-party AI service. Nothing is sent until you agree.</source>
        <extracomment>Intro paragraph of the third-party AI notice</extracomment>
        <translation>音声をテキストに変換し、メッセージを翻訳するために、Kestrio はサードパーティの AI サービスである OpenAI にコンテンツを送信します。同意するまで何も送信されません。</translation>
    </message>
    <message id="aiConsent.agree">
        <source>Agree and Continue</source>
        <extracomment>Button on the third-party AI notice: give consent and continue with dictation / translation</extracomment>
        <translation>同意して続ける</translation>
    </message>
    <message id="aiConsent.decline">
        <source>Not Now</source>
        <extracomment>Button on the third-party AI notice: don&apos;t send anything</extracomment>
        <translation>今はしない</translation>
    </message>
    <message id="message.translate.panelLabel">
        <source>Translation</source>
        <extracomment>Small heading above the translated text shown under a message</extracomment>
        <translation>翻訳</translation>
    </message>
    <message id="aiFeatures.settings.rowFooter">
        <source>Dictation and Translate use OpenAI, a third-party AI service.</source>
        <extracomment>Footer under the AI Features row on the Settings screen</extracomment>
        <translation>音声入力と翻訳には、サードパーティの AI サービスである OpenAI を使用します。</translation>
    </message>
    <message id="aiFeatures.settings.title">
        <source>AI Features</source>
        <extracomment>Settings row and page title for third-party AI consent (dictation and translation)</extracomment>
        <translation>AI 機能</translation>
    </message>
    <message id="aiFeatures.settings.on">
        <source>On</source>
        <extracomment>Settings › AI Features row value when consent is given</extracomment>
        <translation>オン</translation>
    </message>
    <message id="aiFeatures.settings.off">
        <source>Off</source>
        <extracomment>Settings › AI Features row value when consent is not given</extracomment>
        <translation>オフ</translation>
    </message>
    <message id="aiFeatures.settings.footerOn">
        <source>When you use Dictation or Translate, content is sent to OpenAI. Turn this off to withdraw your consent.</source>
        <extracomment>Settings › AI Features footer while consent is given</extracomment>
        <translation>音声入力または翻訳を使用すると、コンテンツが OpenAI に送信されます。同意を取り消すにはオフにしてください。</translation>
    </message>
    <message id="aiFeatures.settings.footerOff">
        <source>Nothing is sent to OpenAI. The next time you use Dictation or Translate, Kestrio will ask you first.</source>
        <extracomment>Settings › AI Features footer while consent is not given</extracomment>
        <translation>OpenAI には何も送信されません。次に音声入力または翻訳を使うときに、Kestrio が先に確認します。</translation>
    </message>
    <message id="aiFeatures.settings.toggle">
        <source>Allow Dictation and Translate</source>
        <extracomment>Settings › AI Features: switch that gives or withdraws consent</extracomment>
        <translation>音声入力と翻訳を許可</translation>
    </message>
    <message id="aiFeatures.settings.whatIsSent">
        <source>What’s sent</source>
        <extracomment>Settings › AI Features: section header above the dictation / translation explanations</extracomment>
        <translation>送信される内容</translation>
    </message>
    <message id="message.translate.action">
        <source>Translate</source>
        <extracomment>Message context menu item: translate this incoming message</extracomment>
        <translation>翻訳</translation>
    </message>
    <message id="message.translate.hideTranslation">
        <source>Hide translation</source>
        <extracomment>Collapse the translation shown under a message (button under the bubble and context menu item)</extracomment>
        <translation>翻訳を隠す</translation>
    </message>
    <message id="message.translate.showTranslation">
        <source>Show translation</source>
        <extracomment>Switch a message to its translation</extracomment>
        <translation>翻訳を表示</translation>
    </message>
    <message id="message.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Incoming message translation in progress</extracomment>
        <translation>翻訳中…</translation>
    </message>
    <message id="message.translate.retryShort">
        <source>Translation failed — retry</source>
        <extracomment>Small red button under a message after translating it failed; clicking it retries</extracomment>
        <translation>翻訳に失敗しました — 再試行</translation>
    </message>
    <message id="message.translate.sameLanguage">
        <source>This message is already in your language.</source>
        <extracomment>Translation not needed: message is already in the app language</extracomment>
        <translation>このメッセージはすでにあなたの言語です。</translation>
    </message>
    <message id="composer.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Draft translation in progress</extracomment>
        <translation>翻訳中…</translation>
    </message>
    <message id="composer.translate.button">
        <source>Translate</source>
        <extracomment>Composer button that translates the draft into the customer&apos;s language</extracomment>
        <translation>翻訳</translation>
    </message>
    <message id="composer.translate.chooseA11y">
        <source>Translate draft, choose a language</source>
        <extracomment>Spoken name of the Translate menu when the customer&apos;s language is unknown</extracomment>
        <translation>下書きを翻訳（言語を選択）</translation>
    </message>
    <message id="composer.translate.menuTitle">
        <source>Translate reply into</source>
        <extracomment>Title of the menu that picks which language the draft is translated into</extracomment>
        <translation>返信の翻訳先</translation>
    </message>
    <message id="composer.translate.undo">
        <source>Undo translation</source>
        <extracomment>Button that restores the draft text from before translation</extracomment>
        <translation>翻訳を元に戻す</translation>
    </message>
    <message id="composer.translate.undoHint">
        <source>Puts back the text you wrote before translating.</source>
        <extracomment>Hint of the Undo translation button</extracomment>
        <translation>翻訳する前に書いたテキストに戻します。</translation>
    </message>
    <message id="dictation.error.unavailable">
        <source>Voice dictation isn’t available here.</source>
        <extracomment>Dictation unavailable for another reason</extracomment>
        <translation>ここでは音声入力を使用できません。</translation>
    </message>
    <message id="neutral.dictationTurnedOff">
        <source>Voice dictation is turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>Dictation disabled by the workspace</extracomment>
        <translation>このワークスペースでは音声入力がオフになっています。ワークスペースの管理者にお問い合わせください。</translation>
    </message>
    <message id="dictation.error.rateLimitedSeconds">
        <source>Too many dictation requests. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>音声入力のリクエストが多すぎます。%1 秒後にもう一度お試しください。</translation>
    </message>
    <message id="dictation.error.rateLimited">
        <source>Too many dictation requests. Please wait a moment and try again.</source>
        <extracomment>Dictation rate limited</extracomment>
        <translation>音声入力のリクエストが多すぎます。しばらく待ってからもう一度お試しください。</translation>
    </message>
    <message id="dictation.error.upstreamRetryable">
        <source>Transcription failed: %1 Please try again.</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>文字起こしに失敗しました: %1 もう一度お試しください。</translation>
    </message>
    <message id="dictation.error.upstream">
        <source>Transcription failed: %1</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>文字起こしに失敗しました: %1</translation>
    </message>
    <message id="dictation.error.unsupportedAudio">
        <source>The server didn’t accept this recording format. Please report this to your technical team.</source>
        <extracomment>Server rejected the audio format</extracomment>
        <translation>サーバーがこの録音形式を受け付けませんでした。技術担当チームに報告してください。</translation>
    </message>
    <message id="dictation.error.tooLong">
        <source>That recording is too long to transcribe. Keep it under two minutes.</source>
        <extracomment>Dictation recording too long</extracomment>
        <translation>録音が長すぎて文字起こしできません。2 分未満にしてください。</translation>
    </message>
    <message id="mac.dictation.permissionDenied">
        <source>No microphone is available. Connect one, or turn on an input in your desktop’s sound settings.</source>
        <extracomment>No microphone to record from: none is connected, or the desktop&apos;s sound settings turned the input off</extracomment>
        <translation>使用できるマイクがありません。マイクを接続するか、デスクトップのサウンド設定で入力をオンにしてください。</translation>
    </message>
    <message id="dictation.error.tooShort">
        <source>That recording was too short. Click the microphone, speak, then click the square to stop.</source>
        <extracomment>Dictation recording too short</extracomment>
        <translation>録音が短すぎました。マイクをクリックして話し、四角をクリックして停止してください。</translation>
    </message>
    <message id="dictation.error.noSpeech">
        <source>No speech was recognized. Try again a little closer to the microphone.</source>
        <extracomment>Dictation returned an empty transcript</extracomment>
        <translation>音声を認識できませんでした。マイクに少し近づいてもう一度お試しください。</translation>
    </message>
    <message id="dictation.error.recordingFailed">
        <source>Couldn’t start recording. Check that no other app is using the microphone, then try again.</source>
        <extracomment>Audio recorder failed to start</extracomment>
        <translation>録音を開始できませんでした。ほかのアプリがマイクを使用していないか確認してから、もう一度お試しください。</translation>
    </message>
    <message id="dictation.a11y.idle">
        <source>Dictate a reply</source>
        <extracomment>Spoken name of the dictation (microphone) button</extracomment>
        <translation>返信を音声入力</translation>
    </message>
    <message id="dictation.a11y.recording">
        <source>Stop recording, %1 seconds so far</source>
        <extracomment>Spoken name of the dictation button while recording. %1 = seconds recorded</extracomment>
        <translation>録音を停止（ここまで %1 秒）</translation>
    </message>
    <message id="dictation.a11y.transcribing">
        <source>Transcribing</source>
        <extracomment>Spoken name of the dictation button while the recording is transcribed</extracomment>
        <translation>文字起こし中</translation>
    </message>
    <message id="composer.translate.emptyDraft">
        <source>Write your reply first, then click Translate.</source>
        <extracomment>Clicked Translate with an empty draft</extracomment>
        <translation>先に返信を書いてから「翻訳」をクリックしてください。</translation>
    </message>
    <message id="composer.translate.contextFailed">
        <source>Couldn’t check translation for this conversation. Please try again.</source>
        <extracomment>Could not load whether draft translation is available for this conversation</extracomment>
        <translation>この会話で翻訳を使えるか確認できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="composer.translate.chooseLanguageFirst">
        <source>Choose a language to translate into first.</source>
        <extracomment>Clicked Translate before any target language is known or chosen</extracomment>
        <translation>先に翻訳先の言語を選んでください。</translation>
    </message>
    <message id="composer.translate.draftChanged">
        <source>You edited the draft while it was being translated, so the translation wasn’t applied. Click Translate again.</source>
        <extracomment>Draft changed during translation</extracomment>
        <translation>翻訳中に下書きを編集したため、翻訳は適用されませんでした。もう一度「翻訳」をクリックしてください。</translation>
    </message>
    <message id="composer.translate.rateLimited">
        <source>Too many translations in a short time. Wait a minute and try again.</source>
        <extracomment>Draft translation rate limited</extracomment>
        <translation>短時間に翻訳が多すぎます。1 分ほど待ってからもう一度お試しください。</translation>
    </message>
    <message id="neutral.translationUnavailableNow">
        <source>Translation isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>Draft translation temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>現在、このワークスペースでは翻訳を使用できません。ワークスペースの管理者にお問い合わせください。</translation>
    </message>
    <message id="composer.translate.failed">
        <source>Couldn’t translate right now. Please try again.</source>
        <extracomment>Draft translation failed</extracomment>
        <translation>今は翻訳できませんでした。もう一度お試しください。</translation>
    </message>
</context>
</TS>

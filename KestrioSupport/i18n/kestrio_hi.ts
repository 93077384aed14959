<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="error.offline">
        <source>No internet connection. Check your connection and try again.</source>
        <extracomment>Network error: device is offline</extracomment>
        <translation>इंटरनेट कनेक्शन नहीं है। अपना कनेक्शन जांचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="error.timedOut">
        <source>The request timed out. Please try again.</source>
        <extracomment>Network error: request timed out</extracomment>
        <translation>अनुरोध का समय समाप्त हो गया। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="error.network">
        <source>Something went wrong with the network. Please try again.</source>
        <extracomment>Generic network error</extracomment>
        <translation>नेटवर्क में कोई समस्या हुई। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="error.validationField">
        <source>Invalid %1: %2</source>
        <extracomment>400 on a specific field. First %1 = field name (from the server), second %2 = server message</extracomment>
        <translation>अमान्य %1: %2</translation>
    </message>
    <message id="neutral.featureNotEnabled">
        <source>This feature isn&apos;t enabled for your workspace. Ask your workspace admin.</source>
        <extracomment>A feature is not enabled for the workspace. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>यह सुविधा आपके वर्कस्पेस के लिए चालू नहीं है। अपने वर्कस्पेस एडमिन से पूछें।</translation>
    </message>
    <message id="neutral.featureUnavailableNow">
        <source>This feature isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>A feature is temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>यह सुविधा अभी आपके वर्कस्पेस के लिए उपलब्ध नहीं है। अपने वर्कस्पेस एडमिन से पूछें।</translation>
    </message>
    <message id="neutral.aiUnavailable">
        <source>AI replies aren’t available for this workspace right now. Ask your workspace admin.</source>
        <extracomment>AI handling cannot be resumed. Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>इस वर्कस्पेस के लिए अभी AI जवाब उपलब्ध नहीं हैं। अपने वर्कस्पेस एडमिन से पूछें।</translation>
    </message>
    <message id="error.generic">
        <source>Something went wrong. Please try again.</source>
        <extracomment>Generic error</extracomment>
        <translation>कुछ गड़बड़ हो गई। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="auth.storage.unreadable">
        <source>Your saved accounts can’t be read, so you can’t sign in. Unlock your keyring, then try again.</source>
        <extracomment>Sign-in screen, when the saved accounts cannot be read from the system keyring</extracomment>
        <translation>आपके सहेजे गए खाते पढ़े नहीं जा सके, इसलिए आप साइन इन नहीं कर सकते। अपनी कीरिंग अनलॉक करें, फिर से कोशिश करें।</translation>
    </message>
    <message id="neutral.permissionDenied">
        <source>You don’t have permission to do that.</source>
        <extracomment>Generic 403 without a feature gate</extracomment>
        <translation>आपको ऐसा करने की अनुमति नहीं है।</translation>
    </message>
    <message id="error.wait.later">
        <source>Please try again later.</source>
        <extracomment>No retry time known</extracomment>
        <translation>कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="error.wait.seconds">
        <source>Try again in %1 seconds.</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>%1 सेकंड बाद फिर से कोशिश करें।</translation>
    </message>
    <message id="error.wait.minutesSeconds">
        <source>Try again in %1 minutes %2 seconds.</source>
        <extracomment>First %1 = minutes, second %2 = seconds</extracomment>
        <translation>%1 मिनट %2 सेकंड बाद फिर से कोशिश करें।</translation>
    </message>
    <message id="error.wait.minutes">
        <source>Try again in %1 minutes.</source>
        <extracomment>%1 = minutes</extracomment>
        <translation>%1 मिनट बाद फिर से कोशिश करें।</translation>
    </message>
    <message id="error.decoding">
        <source>The app couldn’t read the server’s response and may need an update. Please report this to your technical team.</source>
        <extracomment>The server response could not be decoded</extracomment>
        <translation>ऐप सर्वर का जवाब नहीं पढ़ सका और इसे अपडेट की ज़रूरत हो सकती है। कृपया इसकी जानकारी अपनी तकनीकी टीम को दें।</translation>
    </message>
    <message id="error.accountLocked">
        <source>Too many failed sign-in attempts, so this account is temporarily locked. %1</source>
        <extracomment>Account locked. %1 = sentence saying how long to wait</extracomment>
        <translation>साइन इन की बहुत सारी कोशिशें विफल रहीं, इसलिए यह खाता कुछ समय के लिए लॉक है। %1</translation>
    </message>
    <message id="error.ipRateLimited">
        <source>Too many attempts from this device. %1</source>
        <extracomment>Rate limited. %1 = sentence saying how long to wait</extracomment>
        <translation>इस डिवाइस से बहुत ज़्यादा कोशिशें हुईं। %1</translation>
    </message>
    <message id="error.sessionExpired">
        <source>Your session has expired. Please sign in again.</source>
        <extracomment>Session expired</extracomment>
        <translation>आपका सत्र समाप्त हो गया है। कृपया फिर से साइन इन करें।</translation>
    </message>
    <message id="error.notFound">
        <source>This couldn’t be found — it may have been deleted.</source>
        <extracomment>404</extracomment>
        <translation>यह नहीं मिला — शायद इसे हटा दिया गया है।</translation>
    </message>
    <message id="error.conflict">
        <source>Someone else just updated this conversation. Refresh and try again.</source>
        <extracomment>409 conflict</extracomment>
        <translation>किसी और ने अभी-अभी यह बातचीत अपडेट की है। रीफ़्रेश करें और फिर से कोशिश करें।</translation>
    </message>
    <message id="error.server">
        <source>The server is temporarily unavailable. Please try again shortly.</source>
        <extracomment>5xx</extracomment>
        <translation>सर्वर कुछ समय के लिए उपलब्ध नहीं है। कृपया थोड़ी देर में फिर से कोशिश करें।</translation>
    </message>
    <message id="error.unexpected">
        <source>Something went wrong (HTTP %1).</source>
        <extracomment>Unexpected HTTP status. %1 = status code</extracomment>
        <translation>कुछ गड़बड़ हो गई (HTTP %1)।</translation>
    </message>
    <message id="error.invalidCredentials">
        <source>Incorrect email or password.</source>
        <extracomment>Sign-in failed. Must not reveal whether the email exists.</extracomment>
        <translation>ईमेल या पासवर्ड गलत है।</translation>
    </message>
    <message id="error.passwordLoginUnavailable.setPassword">
        <source>This account doesn’t have a password yet. Click “Forgot password?” to set one, then sign in here.</source>
        <extracomment>Password sign-in failed because the account (created with Google) has no password. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>इस खाते का अभी कोई पासवर्ड नहीं है। पासवर्ड सेट करने के लिए “पासवर्ड भूल गए?” पर क्लिक करें, फिर यहां साइन इन करें।</translation>
    </message>
    <message id="error.roleNotAllowed">
        <source>This account’s role can’t use the support app. Ask your workspace admin for access.</source>
        <extracomment>The account role is not allowed to use the app</extracomment>
        <translation>इस खाते की भूमिका सपोर्ट ऐप का उपयोग नहीं कर सकती। ऐक्सेस के लिए अपने वर्कस्पेस एडमिन से पूछें।</translation>
    </message>
    <message id="auth.workspaceAmbiguous">
        <source>This email belongs to more than one workspace. Enter the workspace ID on the sign-in screen and try again.</source>
        <extracomment>Fallback when the account belongs to several workspaces</extracomment>
        <translation>यह ईमेल एक से ज़्यादा वर्कस्पेस से जुड़ा है। साइन-इन स्क्रीन पर वर्कस्पेस ID डालें और फिर से कोशिश करें।</translation>
    </message>
    <message id="error.emailLoginDisabled.tryLater">
        <source>Email and password sign-in is turned off right now, so you can’t sign in to the app. Please try again later.</source>
        <extracomment>Email/password sign-in is temporarily disabled for everyone. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>ईमेल और पासवर्ड से साइन इन अभी बंद है, इसलिए आप ऐप में साइन इन नहीं कर सकते। कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="error.oauthDisabled">
        <source>This workspace has turned off Google sign-in. Use your email and password instead.</source>
        <extracomment>Google sign-in disabled by the workspace</extracomment>
        <translation>इस वर्कस्पेस ने Google साइन-इन बंद कर दिया है। इसके बजाय अपना ईमेल और पासवर्ड इस्तेमाल करें।</translation>
    </message>
    <message id="error.aiConsentRequired">
        <source>Dictation and Translate are off. Turn them on in Settings › AI Features.</source>
        <extracomment>Shown if a dictation / translation request was blocked because the user hasn&apos;t agreed to the third-party AI notice</extracomment>
        <translation>डिक्टेशन और अनुवाद बंद हैं। इन्हें सेटिंग › AI सुविधाएं में चालू करें।</translation>
    </message>
    <message id="status.open">
        <source>Open</source>
        <extracomment>Conversation status</extracomment>
        <translation>खुली</translation>
    </message>
    <message id="status.pending">
        <source>Pending</source>
        <extracomment>Conversation status</extracomment>
        <translation>लंबित</translation>
    </message>
    <message id="status.resolved">
        <source>Resolved</source>
        <extracomment>Conversation status</extracomment>
        <translation>हल हो गई</translation>
    </message>
    <message id="status.snoozed">
        <source>Snoozed</source>
        <extracomment>Conversation status</extracomment>
        <translation>स्नूज़ की गई</translation>
    </message>
    <message id="systemEvent.updated">
        <source>Conversation updated</source>
        <extracomment>Fallback text for a system event the app can&apos;t read</extracomment>
        <translation>बातचीत अपडेट की गई</translation>
    </message>
    <message id="systemEvent.agentJoinedAnonymous">
        <source>An agent joined the conversation</source>
        <extracomment>System event without agent name</extracomment>
        <translation>एक एजेंट बातचीत में शामिल हुआ</translation>
    </message>
    <message id="systemEvent.agentJoined">
        <source>%1 joined the conversation</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>%1 बातचीत में शामिल हुए</translation>
    </message>
    <message id="systemEvent.agentTransferredAnonymous">
        <source>Conversation transferred to another agent</source>
        <extracomment>System event without agent name</extracomment>
        <translation>बातचीत किसी दूसरे एजेंट को ट्रांसफ़र की गई</translation>
    </message>
    <message id="systemEvent.agentTransferred">
        <source>Conversation transferred to %1</source>
        <extracomment>System event. %1 = agent name</extracomment>
        <translation>बातचीत %1 को ट्रांसफ़र की गई</translation>
    </message>
    <message id="time.yesterday">
        <source>Yesterday</source>
        <extracomment>Inbox timestamp for a message from yesterday</extracomment>
        <translation>कल</translation>
    </message>
    <message id="menu.app">
        <source>Kestrio</source>
        <translation>Kestrio</translation>
    </message>
    <message id="mac.menu.settings">
        <source>Settings…</source>
        <extracomment>Menu command, shortcut Ctrl+,</extracomment>
        <translation>सेटिंग…</translation>
    </message>
    <message id="mac.menu.quit">
        <source>Quit Kestrio</source>
        <extracomment>Menu command that ends the program, shortcut Ctrl+Q</extracomment>
        <translation>Kestrio बंद करें</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>संपादन</translation>
    </message>
    <message id="mac.menu.searchConversations">
        <source>Search Conversations</source>
        <extracomment>Menu command, shortcut Ctrl+F</extracomment>
        <translation>बातचीत खोजें</translation>
    </message>
    <message id="menu.view">
        <source>View</source>
        <translation>देखें</translation>
    </message>
    <message id="mac.menu.refresh">
        <source>Refresh</source>
        <extracomment>Menu command, shortcut Ctrl+R</extracomment>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message id="mac.menu.conversation">
        <source>Conversation</source>
        <translation>बातचीत</translation>
    </message>
    <message id="mac.menu.reply">
        <source>Reply</source>
        <extracomment>Menu command, shortcut Shift+Ctrl+R</extracomment>
        <translation>जवाब दें</translation>
    </message>
    <message id="mac.menu.sendReply">
        <source>Send Reply</source>
        <extracomment>Menu command, shortcut Ctrl+Return</extracomment>
        <translation>जवाब भेजें</translation>
    </message>
    <message id="mac.menu.nextConversation">
        <source>Next Conversation</source>
        <extracomment>Menu command, shortcut Alt+Down</extracomment>
        <translation>अगली बातचीत</translation>
    </message>
    <message id="mac.menu.previousConversation">
        <source>Previous Conversation</source>
        <extracomment>Menu command, shortcut Alt+Up</extracomment>
        <translation>पिछली बातचीत</translation>
    </message>
    <message id="menu.help">
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message id="Contact Support">
        <source>Contact Support</source>
        <translation>सपोर्ट से संपर्क करें</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <translation>निजता नीति</translation>
    </message>
    <message id="Terms of Service">
        <source>Terms of Service</source>
        <translation>सेवा की शर्तें</translation>
    </message>
    <message id="auth.workspaces.expired">
        <source>Your sign-in to %1 has expired. Sign in to it again to switch back.</source>
        <extracomment>Switching failed because that workspace&apos;s sign-in expired. %1 = workspace name</extracomment>
        <translation>%1 में आपका साइन-इन समाप्त हो गया है। वापस जाने के लिए उसमें फिर से साइन इन करें।</translation>
    </message>
    <message id="auth.workspaces.signedOutInactive">
        <source>Your sign-in to %1 has expired. Add it again in Settings to keep getting its notifications.</source>
        <extracomment>Background check found that other workspaces&apos; sign-in expired. %1 = workspace name(s), comma separated</extracomment>
        <translation>%1 में आपका साइन-इन समाप्त हो गया है। इसकी सूचनाएं मिलती रहें, इसके लिए इसे सेटिंग में फिर से जोड़ें।</translation>
    </message>
    <message id="auth.workspaces.accountDeletedSwitched">
        <source>Your account in %1 was deleted. You’re now in %2.</source>
        <extracomment>After deleting the account in one workspace, the app moved to another. %1 = workspace where the account was deleted, %2 = workspace now shown</extracomment>
        <translation>%1 में आपका खाता हटा दिया गया। अब आप %2 में हैं।</translation>
    </message>
    <message id="auth.workspaces.expiredSwitched">
        <source>Your sign-in to %1 has expired, so you’ve been switched to %2.</source>
        <extracomment>The current workspace&apos;s sign-in expired; the app moved to another one. %1 = expired workspace, %2 = workspace now shown</extracomment>
        <translation>%1 में आपका साइन-इन समाप्त हो गया, इसलिए आपको %2 पर भेज दिया गया है।</translation>
    </message>
    <message id="auth.workspaces.signOutOne.title">
        <source>Sign out of %1?</source>
        <extracomment>Confirm signing out of one workspace. %1 = workspace name</extracomment>
        <translation>%1 से साइन आउट करें?</translation>
    </message>
    <message id="auth.workspaces.header">
        <source>Workspaces</source>
        <extracomment>Header of the signed-in workspaces in Settings</extracomment>
        <translation>वर्कस्पेस</translation>
    </message>
    <message id="auth.server.workspaceOnServer">
        <source>%1 (%2)</source>
        <extracomment>A workspace and the domain (server) it is on. %1 = workspace name, %2 = domain name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="auth.server.caption">
        <source>Domain: %1</source>
        <extracomment>Caption under an account row or a sign-in form. %1 = domain name</extracomment>
        <translation>डोमेन: %1</translation>
    </message>
    <message id="auth.server.link.confirmNamed">
        <source>Connect domain “%1” (%2)?</source>
        <extracomment>Asked when a link offers a domain with a name. %1 = name from the link, %2 = domain</extracomment>
        <translation>डोमेन “%1” (%2) कनेक्ट करें?</translation>
    </message>
    <message id="auth.server.link.confirm">
        <source>Connect domain %1?</source>
        <extracomment>Asked when a link offers a domain. %1 = domain</extracomment>
        <translation>डोमेन %1 कनेक्ट करें?</translation>
    </message>
    <message id="auth.server.link.connected">
        <source>Domain “%1” connected. To sign in to it, choose it from the Domain menu.</source>
        <extracomment>After a link&apos;s domain was connected. %1 = the domain&apos;s name and address</extracomment>
        <translation>डोमेन “%1” कनेक्ट हो गया। इसमें साइन इन करने के लिए इसे डोमेन मेन्यू से चुनें।</translation>
    </message>
    <message id="auth.server.error.insecure">
        <source>Only secure (https) addresses are supported.</source>
        <extracomment>A typed server address used plain http</extracomment>
        <translation>केवल सुरक्षित (https) पते समर्थित हैं।</translation>
    </message>
    <message id="auth.server.error.invalid">
        <source>That isn’t a valid domain. Check it and try again.</source>
        <extracomment>A typed server address could not be used</extracomment>
        <translation>यह मान्य डोमेन नहीं है। इसे जांचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="auth.server.remove.title">
        <source>Remove “%1”?</source>
        <extracomment>Title of the confirmation before removing a domain. %1 = domain name</extracomment>
        <translation>“%1” हटाएं?</translation>
    </message>
    <message id="auth.server.inUse.title">
        <source>“%1” is still in use</source>
        <extracomment>Title shown instead of removing a domain that a signed-in workspace still uses. %1 = domain name</extracomment>
        <translation>“%1” अभी भी उपयोग में है</translation>
    </message>
    <message id="auth.workspaceField.needed">
        <source>This email belongs to more than one workspace. Enter the workspace ID your admin gave you, then click Sign In again.</source>
        <extracomment>Sign-in needs a workspace ID</extracomment>
        <translation>यह ईमेल एक से ज़्यादा वर्कस्पेस से जुड़ा है। अपने एडमिन से मिली वर्कस्पेस ID डालें, फिर साइन इन करें पर दोबारा क्लिक करें।</translation>
    </message>
    <message id="auth.invalidCredentialsOrWorkspace">
        <source>Incorrect email, password, or workspace ID.</source>
        <extracomment>Sign-in failed with a workspace ID filled in. Must not reveal which part is wrong.</extracomment>
        <translation>ईमेल, पासवर्ड या वर्कस्पेस ID गलत है।</translation>
    </message>
    <message id="Sign in with your workspace account">
        <source>Sign in with your workspace account</source>
        <extracomment>Subtitle of the sign-in screen</extracomment>
        <translation>अपने वर्कस्पेस खाते से साइन इन करें</translation>
    </message>
    <message id="auth.storage.retry">
        <source>Try Again</source>
        <extracomment>Button under the message that the saved accounts cannot be read; reads them again</extracomment>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <extracomment>Placeholder of an e-mail field</extracomment>
        <translation>ईमेल</translation>
    </message>
    <message id="Password">
        <source>Password</source>
        <extracomment>Placeholder of the password field</extracomment>
        <translation>पासवर्ड</translation>
    </message>
    <message id="auth.server.setPassword">
        <source>Set a Password</source>
        <extracomment>Button under the message of an account without a password</extracomment>
        <translation>पासवर्ड सेट करें</translation>
    </message>
    <message id="Sign In">
        <source>Sign In</source>
        <extracomment>Button that signs in</extracomment>
        <translation>साइन इन करें</translation>
    </message>
    <message id="Forgot password?">
        <source>Forgot password?</source>
        <extracomment>Button that opens the password reset sheet</extracomment>
        <translation>पासवर्ड भूल गए?</translation>
    </message>
    <message id="auth.workspaceField.placeholder">
        <source>Workspace</source>
        <extracomment>Placeholder of the workspace ID field on the sign-in screen</extracomment>
        <translation>वर्कस्पेस</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <extracomment>Cancel button
----------
Generic cancel button</extracomment>
        <translation>रद्द करें</translation>
    </message>
    <message id="auth.workspacePicker.title">
        <source>Choose a Workspace</source>
        <extracomment>Title of the workspace picker</extracomment>
        <translation>वर्कस्पेस चुनें</translation>
    </message>
    <message id="auth.workspacePicker.message">
        <source>This email belongs to more than one workspace. Choose the one you want to open.</source>
        <extracomment>Header of the workspace picker</extracomment>
        <translation>यह ईमेल एक से ज़्यादा वर्कस्पेस से जुड़ा है। जिसे खोलना चाहते हैं, उसे चुनें।</translation>
    </message>
    <message id="auth.workspacePicker.lastUsed">
        <source>Last used</source>
        <extracomment>Tag on the workspace the agent last signed in to</extracomment>
        <translation>पिछली बार उपयोग किया गया</translation>
    </message>
    <message id="auth.server.label">
        <source>Domain</source>
        <extracomment>Label of the domain menu</extracomment>
        <translation>डोमेन</translation>
    </message>
    <message id="auth.server.connect.option">
        <source>Connect Domain…</source>
        <extracomment>Menu item that opens the connect-domain sheet</extracomment>
        <translation>डोमेन कनेक्ट करें…</translation>
    </message>
    <message id="auth.server.connect.title">
        <source>Connect Domain</source>
        <extracomment>Title of the connect-domain sheet</extracomment>
        <translation>डोमेन कनेक्ट करें</translation>
    </message>
    <message id="auth.server.connect.checking">
        <source>Checking domain…</source>
        <extracomment>Accessibility label of the spinner while a domain is checked</extracomment>
        <translation>डोमेन जांचा जा रहा है…</translation>
    </message>
    <message id="auth.server.connect.confirm">
        <source>Connect</source>
        <extracomment>Button that connects the domain</extracomment>
        <translation>कनेक्ट करें</translation>
    </message>
    <message id="auth.server.link.caution">
        <source>Only connect it if you trust where this link came from.</source>
        <extracomment>Caution under the question of an add-server link</extracomment>
        <translation>इसे तभी कनेक्ट करें जब आपको भरोसा हो कि यह लिंक कहां से आया है।</translation>
    </message>
    <message id="auth.server.connect.domainPlaceholder">
        <source>e.g. help.example.com</source>
        <extracomment>Placeholder of the domain field. Do not translate the example domain.</extracomment>
        <translation>जैसे help.example.com</translation>
    </message>
    <message id="auth.server.connect.nameLabel">
        <source>Name</source>
        <extracomment>Label of the domain&apos;s name field</extracomment>
        <translation>नाम</translation>
    </message>
    <message id="auth.server.connect.namePlaceholder">
        <source>Optional</source>
        <extracomment>Placeholder of the domain&apos;s name field</extracomment>
        <translation>वैकल्पिक</translation>
    </message>
    <message id="auth.server.connect.footer">
        <source>Enter the domain your workspace admin gave you, or paste a link to it. The name is only shown on this device.</source>
        <extracomment>Footer under the domain fields</extracomment>
        <translation>अपने वर्कस्पेस एडमिन से मिला डोमेन डालें, या उसका लिंक पेस्ट करें। नाम केवल इसी डिवाइस पर दिखता है।</translation>
    </message>
    <message id="Forgot Password">
        <source>Forgot Password</source>
        <extracomment>Title of the password reset sheet</extracomment>
        <translation>पासवर्ड भूल गए</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Button that closes the password reset sheet
----------
Closes the image viewer</extracomment>
        <translation>हो गया</translation>
    </message>
    <message id="Enter the email address you use to sign in. We’ll send you a link to set a new password.">
        <source>Enter the email address you use to sign in. We’ll send you a link to set a new password.</source>
        <extracomment>Header of the password reset form</extracomment>
        <translation>साइन इन के लिए इस्तेमाल होने वाला ईमेल पता डालें। हम आपको नया पासवर्ड सेट करने का लिंक भेजेंगे।</translation>
    </message>
    <message id="Send Reset Link">
        <source>Send Reset Link</source>
        <extracomment>Button that asks the server to mail a password reset link</extracomment>
        <translation>रीसेट लिंक भेजें</translation>
    </message>
    <message id="Check your email">
        <source>Check your email</source>
        <extracomment>Header after a password reset link was requested</extracomment>
        <translation>अपना ईमेल देखें</translation>
    </message>
    <message id="Next steps">
        <source>Next steps</source>
        <extracomment>Title of the steps after a password reset link was requested</extracomment>
        <translation>अगले चरण</translation>
    </message>
    <message id="Choose a new password there.">
        <source>Choose a new password there.</source>
        <extracomment>Password reset, step 2</extracomment>
        <translation>वहां नया पासवर्ड चुनें।</translation>
    </message>
    <message id="Come back to this app and sign in with the new password.">
        <source>Come back to this app and sign in with the new password.</source>
        <extracomment>Password reset, step 3</extracomment>
        <translation>इस ऐप पर वापस आएं और नए पासवर्ड से साइन इन करें।</translation>
    </message>
    <message id="If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.">
        <source>If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.</source>
        <extracomment>Note after a password reset link was requested</extracomment>
        <translation>अगर आपका ईमेल एक से ज़्यादा वर्कस्पेस में इस्तेमाल होता है, तो ईमेल में हर वर्कस्पेस का अलग लिंक होगा। जिस वर्कस्पेस में साइन इन करना है, उसका लिंक इस्तेमाल करें।</translation>
    </message>
    <message id="Use a different email">
        <source>Use a different email</source>
        <extracomment>Button back to the password reset form</extracomment>
        <translation>दूसरा ईमेल इस्तेमाल करें</translation>
    </message>
    <message id="If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.">
        <source>If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.</source>
        <extracomment>Note on the password reset sheet. Must not suggest Google sign-in: the app has none.</extracomment>
        <translation>अगर आपका खाता Google से बनाया गया था, तो उसका अभी कोई पासवर्ड नहीं है। फिर भी लिंक भेजें — उससे पासवर्ड सेट करें, फिर यहां साइन इन करें।</translation>
    </message>
    <message id="login.legal.prefix">
        <source>By signing in, you agree to our </source>
        <extracomment>Legal notice, part 1 of 5. Keep the trailing space in languages that put spaces between words.</extracomment>
        <translation>साइन इन करके, आप हमारी </translation>
    </message>
    <message id="login.legal.terms">
        <source>Terms of Service</source>
        <extracomment>Legal notice, part 2 of 5: link to the Terms of Service</extracomment>
        <translation>सेवा की शर्तों</translation>
    </message>
    <message id="login.legal.and">
        <source> and </source>
        <extracomment>Legal notice, part 3 of 5. Keep both spaces in languages that use spaces.</extracomment>
        <translation> और </translation>
    </message>
    <message id="login.legal.privacy">
        <source>Privacy Policy</source>
        <extracomment>Legal notice, part 4 of 5: link to the Privacy Policy</extracomment>
        <translation>निजता नीति</translation>
    </message>
    <message id="login.legal.suffix">
        <source>.</source>
        <extracomment>Legal notice, part 5 of 5: the end of the sentence</extracomment>
        <translation> से सहमत होते हैं।</translation>
    </message>
    <message id="auth.server.defaultOption">
        <source>Kestrio (Default)</source>
        <extracomment>The built-in domain in the Domain menu. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>Kestrio (डिफ़ॉल्ट)</translation>
    </message>
    <message id="passwordReset.confirmation">
        <source>If an account exists for %1, we’ve sent a password reset link to that address.</source>
        <extracomment>Shown after requesting a reset. MUST stay conditional so it never reveals whether the account exists. %1 = email entered</extracomment>
        <translation>अगर %1 के लिए कोई खाता है, तो हमने उस पते पर पासवर्ड रीसेट लिंक भेज दिया है।</translation>
    </message>
    <message id="passwordReset.rateLimited">
        <source>Too many requests. Please wait a moment and try again.</source>
        <extracomment>Password reset rate limited, wait time unknown</extracomment>
        <translation>बहुत ज़्यादा अनुरोध। कृपया थोड़ा रुकें और फिर से कोशिश करें।</translation>
    </message>
    <message id="passwordReset.rateLimitedMinute">
        <source>Too many requests. Please try again in about a minute.</source>
        <extracomment>Password reset rate limited for about a minute</extracomment>
        <translation>बहुत ज़्यादा अनुरोध। कृपया लगभग एक मिनट बाद फिर से कोशिश करें।</translation>
    </message>
    <message id="passwordReset.rateLimitedMinutes">
        <source>Too many requests. Please try again in about %1 minutes.</source>
        <extracomment>Password reset rate limited. %1 = minutes (always 2 or more)</extracomment>
        <translation>बहुत ज़्यादा अनुरोध। कृपया लगभग %1 मिनट बाद फिर से कोशिश करें।</translation>
    </message>
    <message id="passwordReset.invalidToken">
        <source>This reset link is no longer valid. Request a new one.</source>
        <extracomment>Reset link invalid, expired or used</extracomment>
        <translation>यह रीसेट लिंक अब मान्य नहीं है। नया लिंक मांगें।</translation>
    </message>
    <message id="auth.server.error.default">
        <source>That’s the default domain. Choose “Kestrio (Default)” instead.</source>
        <extracomment>The typed address is the built-in domain. The quoted text must match auth.server.defaultOption (the built-in entry of the Domain menu) exactly.</extracomment>
        <translation>यह डिफ़ॉल्ट डोमेन है। इसके बजाय “Kestrio (डिफ़ॉल्ट)” चुनें।</translation>
    </message>
    <message id="auth.server.error.unreachable">
        <source>Couldn’t connect to this domain. Check it and your internet connection, then try again.</source>
        <extracomment>The domain did not answer</extracomment>
        <translation>इस डोमेन से कनेक्ट नहीं हो सका। इसे और अपना इंटरनेट कनेक्शन जांचें, फिर से कोशिश करें।</translation>
    </message>
    <message id="auth.server.error.passwordLoginDisabled">
        <source>This domain doesn’t allow signing in to the app with an email and password.</source>
        <extracomment>The domain refuses password sign-in in the app</extracomment>
        <translation>यह डोमेन ईमेल और पासवर्ड से ऐप में साइन इन की अनुमति नहीं देता।</translation>
    </message>
    <message id="auth.server.error.reservedName">
        <source>This name can’t include “Kestrio”. Choose a different name, or leave it empty to use the domain.</source>
        <extracomment>The domain&apos;s name reads as the product&apos;s own domain. Keep the product name &quot;Kestrio&quot; untranslated.</extracomment>
        <translation>इस नाम में “Kestrio” नहीं हो सकता। कोई दूसरा नाम चुनें, या डोमेन इस्तेमाल करने के लिए इसे खाली छोड़ दें।</translation>
    </message>
    <message id="conversation.pin.limit">
        <source>You can pin up to %1 conversations. Unpin one to make room.</source>
        <extracomment>%1 = maximum number of pinned conversations</extracomment>
        <translation>आप ज़्यादा से ज़्यादा %1 बातचीत पिन कर सकते हैं। जगह बनाने के लिए एक को अनपिन करें।</translation>
    </message>
    <message id="conversation.pin.limitUnknown">
        <source>You&apos;ve pinned as many conversations as you can. Unpin one to make room.</source>
        <extracomment>Pin limit reached, limit unknown</extracomment>
        <translation>आपने जितनी हो सकती हैं, उतनी बातचीत पिन कर दी हैं। जगह बनाने के लिए एक को अनपिन करें।</translation>
    </message>
    <message id="inbox.filter.everyone">
        <source>Everyone</source>
        <extracomment>Assignment filter: conversations assigned to anyone</extracomment>
        <translation>सभी</translation>
    </message>
    <message id="inbox.filter.assignedToMe">
        <source>Assigned to me</source>
        <extracomment>Assignment filter</extracomment>
        <translation>मुझे असाइन की गई</translation>
    </message>
    <message id="inbox.filter.unassigned">
        <source>Unassigned</source>
        <extracomment>Assignment filter: conversations with no assignee</extracomment>
        <translation>असाइन नहीं की गई</translation>
    </message>
    <message id="inbox.filter.all">
        <source>All</source>
        <extracomment>Status filter chip: all statuses</extracomment>
        <translation>सभी</translation>
    </message>
    <message id="conversation.history.loading">
        <source>Loading earlier messages</source>
        <extracomment>Shown while older messages load</extracomment>
        <translation>पुराने संदेश लोड हो रहे हैं</translation>
    </message>
    <message id="conversation.history.beginning">
        <source>Beginning of conversation</source>
        <extracomment>Marker at the top of a conversation when there are no older messages</extracomment>
        <translation>बातचीत की शुरुआत</translation>
    </message>
    <message id="conversation.history.failed">
        <source>Couldn&apos;t load earlier messages.</source>
        <extracomment>Older messages failed to load</extracomment>
        <translation>पुराने संदेश लोड नहीं हो सके।</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <extracomment>Generic retry button</extracomment>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="conversation.typingIndicator">
        <source>Visitor is typing</source>
        <extracomment>What a screen reader says for the dots shown while the visitor types</extracomment>
        <translation>विज़िटर टाइप कर रहा है</translation>
    </message>
    <message id="notice.dismiss">
        <source>Dismiss</source>
        <extracomment>Screen-reader name of the button that closes a notice</extracomment>
        <translation>खारिज करें</translation>
    </message>
    <message id="conversation.focus.tooOld">
        <source>That message is older than the 50 most recent ones shown here.</source>
        <extracomment>Jumping to a flagged message that is not among the loaded recent messages</extracomment>
        <translation>वह संदेश यहां दिखाए गए 50 सबसे हाल के संदेशों से पुराना है।</translation>
    </message>
    <message id="message.dateDivider.today">
        <source>Today</source>
        <extracomment>Date divider in the conversation for messages sent today</extracomment>
        <translation>आज</translation>
    </message>
    <message id="Copy message">
        <source>Copy message</source>
        <extracomment>Context-menu item that copies a message&apos;s text</extracomment>
        <translation>संदेश कॉपी करें</translation>
    </message>
    <message id="moderation.report.menu">
        <source>Report</source>
        <extracomment>Long-press menu on a visitor message: submenu to report it (reasons follow)</extracomment>
        <translation>रिपोर्ट करें</translation>
    </message>
    <message id="Delete message">
        <source>Delete message</source>
        <extracomment>Context-menu item that deletes a message for everyone</extracomment>
        <translation>संदेश हटाएं</translation>
    </message>
    <message id="composer.internalNote.toggle">
        <source>Internal note</source>
        <extracomment>Composer chip that switches between a public reply and an internal note</extracomment>
        <translation>आंतरिक नोट</translation>
    </message>
    <message id="composer.placeholder.internalNote">
        <source>Write an internal note…</source>
        <extracomment>Composer placeholder in internal note mode</extracomment>
        <translation>आंतरिक नोट लिखें…</translation>
    </message>
    <message id="composer.placeholder.reply">
        <source>Write a reply…</source>
        <extracomment>Composer placeholder</extracomment>
        <translation>जवाब लिखें…</translation>
    </message>
    <message id="composer.internalNote.banner">
        <source>Internal note — the customer won’t see this</source>
        <extracomment>Shown inside the composer while internal note mode is on</extracomment>
        <translation>आंतरिक नोट — ग्राहक इसे नहीं देखेगा</translation>
    </message>
    <message id="composer.send">
        <source>Send</source>
        <extracomment>Spoken name of the composer&apos;s send button</extracomment>
        <translation>भेजें</translation>
    </message>
    <message id="Inbox">
        <source>Inbox</source>
        <translation>इनबॉक्स</translation>
    </message>
    <message id="Assigned to">
        <source>Assigned to</source>
        <translation>असाइन किया गया</translation>
    </message>
    <message id="Clear filters">
        <source>Clear filters</source>
        <translation>फ़िल्टर हटाएं</translation>
    </message>
    <message id="Search name, email, or message">
        <source>Search name, email, or message</source>
        <translation>नाम, ईमेल या संदेश खोजें</translation>
    </message>
    <message id="conversation.pin.pin">
        <source>Pin</source>
        <extracomment>Pin a conversation to the top of the inbox</extracomment>
        <translation>पिन करें</translation>
    </message>
    <message id="conversation.pin.unpin">
        <source>Unpin</source>
        <extracomment>Unpin a conversation</extracomment>
        <translation>अनपिन करें</translation>
    </message>
    <message id="Resolve">
        <source>Resolve</source>
        <translation>हल करें</translation>
    </message>
    <message id="Something went wrong">
        <source>Something went wrong</source>
        <translation>कुछ गड़बड़ हो गई</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>अपठित</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message id="inbox.noMessageContent">
        <source>(No message content)</source>
        <extracomment>Inbox row preview when the last message has no text</extracomment>
        <translation>(संदेश में कोई सामग्री नहीं)</translation>
    </message>
    <message id="AI">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="conversation.pin.a11y">
        <source>Pinned</source>
        <extracomment>Screen reader: this conversation is pinned</extracomment>
        <translation>पिन की गई</translation>
    </message>
    <message id="conversation.rating.a11y">
        <source>Rated %1 out of 5</source>
        <extracomment>Screen reader: the visitor&apos;s rating. %1 = the score</extracomment>
        <translation>5 में से %1 रेटिंग</translation>
    </message>
    <message id="conversation.pin.section">
        <source>Pinned</source>
        <extracomment>Inbox section header for pinned conversations</extracomment>
        <translation>पिन की गई</translation>
    </message>
    <message id="conversation.pin.otherSection">
        <source>Conversations</source>
        <extracomment>Inbox section header for the non-pinned conversations</extracomment>
        <translation>बातचीत</translation>
    </message>
    <message id="inbox.empty">
        <source>No conversations yet</source>
        <extracomment>Inbox empty state</extracomment>
        <translation>अभी कोई बातचीत नहीं है</translation>
    </message>
    <message id="inbox.emptyFiltered">
        <source>No conversations match these filters</source>
        <extracomment>Inbox empty state with filters applied</extracomment>
        <translation>इन फ़िल्टर से मेल खाती कोई बातचीत नहीं है</translation>
    </message>
    <message id="Reload">
        <source>Reload</source>
        <extracomment>Button that loads a conversation again after it failed to load</extracomment>
        <translation>फिर से लोड करें</translation>
    </message>
    <message id="inbox.split.placeholder">
        <source>Select a conversation</source>
        <extracomment>Shown in the right column of the inbox when no conversation is selected</extracomment>
        <translation>कोई बातचीत चुनें</translation>
    </message>
    <message id="inbox.more.a11y">
        <source>More</source>
        <extracomment>Screen reader: the inbox&apos;s menu of further actions</extracomment>
        <translation>और</translation>
    </message>
    <message id="bulkResolve.menuTitle">
        <source>Resolve All Conversations…</source>
        <extracomment>Inbox menu item that resolves every unresolved conversation in the workspace</extracomment>
        <translation>सभी बातचीत हल करें…</translation>
    </message>
    <message id="bulkResolve.confirmTitle">
        <source>Mark all conversations as resolved?</source>
        <extracomment>Confirmation title for bulk resolve</extracomment>
        <translation>सभी बातचीत को हल के रूप में चिह्नित करें?</translation>
    </message>
    <message id="bulkResolve.confirmMessage">
        <source>This resolves every unresolved conversation in the whole workspace — not just the ones your filters are showing right now. Those visitors&apos; ongoing chats will end too, and this can&apos;t be undone in one click.</source>
        <extracomment>Bulk resolve warning. Must make clear that the scope is the whole workspace, not the current filter.</extracomment>
        <translation>इससे पूरे वर्कस्पेस की हर अनसुलझी बातचीत हल हो जाएगी — केवल वे नहीं जो अभी आपके फ़िल्टर दिखा रहे हैं। उन विज़िटर की चल रही चैट भी खत्म हो जाएंगी, और इसे एक क्लिक में वापस नहीं किया जा सकता।</translation>
    </message>
    <message id="bulkResolve.confirmButton">
        <source>Resolve All</source>
        <extracomment>Destructive confirm button for bulk resolve</extracomment>
        <translation>सभी हल करें</translation>
    </message>
    <message id="common.done">
        <source>Done</source>
        <extracomment>Generic done button</extracomment>
        <translation>हो गया</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentView">
        <source>%1 asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: an agent sent the visitor a rating card. %1 = agent name. Agent&apos;s point of view (not &apos;you&apos;).</extracomment>
        <translation>%1 ने विज़िटर से इस चैट को रेटिंग देने के लिए कहा</translation>
    </message>
    <message id="systemEvent.ratingRequest.agentViewNoName">
        <source>Asked the visitor to rate this chat</source>
        <extracomment>System event shown to support agents: the visitor was sent a rating card (sent automatically, or agent name unknown)</extracomment>
        <translation>विज़िटर से इस चैट को रेटिंग देने के लिए कहा गया</translation>
    </message>
    <message id="systemEvent.visitorEnded">
        <source>The visitor ended the conversation</source>
        <extracomment>System event (platform template visitor_ended)</extracomment>
        <translation>विज़िटर ने बातचीत खत्म की</translation>
    </message>
    <message id="systemEvent.conversationRated">
        <source>The visitor ended the conversation and rated it</source>
        <extracomment>System event (platform template conversation_rated) without the stars; the stars follow after a space</extracomment>
        <translation>विज़िटर ने बातचीत खत्म की और रेटिंग दी</translation>
    </message>
    <message id="systemEvent.visitorRated">
        <source>The visitor rated the conversation</source>
        <extracomment>System event: rating received but the score could not be read</extracomment>
        <translation>विज़िटर ने बातचीत को रेटिंग दी</translation>
    </message>
    <message id="systemEvent.ratingCardDismissed">
        <source>Visitor chose to keep chatting (not rated)</source>
        <extracomment>System event (platform template rating_card_dismissed)</extracomment>
        <translation>विज़िटर ने चैट जारी रखना चुना (रेटिंग नहीं दी)</translation>
    </message>
    <message id="saved.status.todo">
        <source>To do</source>
        <extracomment>Status of a flagged message (follow-up to-do), not a conversation status</extracomment>
        <translation>करना है</translation>
    </message>
    <message id="saved.status.done">
        <source>Done</source>
        <extracomment>Status of a flagged message: follow-up completed</extracomment>
        <translation>हो गया</translation>
    </message>
    <message id="message.translate.rateLimited">
        <source>Too many translations at once. Try again in a minute.</source>
        <extracomment>Translation rate limited, no wait time known</extracomment>
        <translation>एक साथ बहुत ज़्यादा अनुवाद। एक मिनट बाद फिर से कोशिश करें।</translation>
    </message>
    <message id="message.translate.rateLimitedSeconds">
        <source>Too many translations at once. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>एक साथ बहुत ज़्यादा अनुवाद। %1 सेकंड बाद फिर से कोशिश करें।</translation>
    </message>
    <message id="message.audio.a11yDuration">
        <source>Voice message, %1</source>
        <extracomment>VoiceOver label of a voice message. %1 = duration, e.g. 0:42</extracomment>
        <translation>वॉइस संदेश, %1</translation>
    </message>
    <message id="message.audio.a11yName">
        <source>Voice message %1</source>
        <extracomment>VoiceOver label of a voice message without known duration. %1 = file name</extracomment>
        <translation>वॉइस संदेश %1</translation>
    </message>
    <message id="message.translate.unavailable">
        <source>Translation isn&apos;t available right now. Try again later.</source>
        <extracomment>Translation service unavailable</extracomment>
        <translation>अनुवाद अभी उपलब्ध नहीं है। बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="message.translate.notFound">
        <source>This message no longer exists.</source>
        <extracomment>Message to translate was deleted</extracomment>
        <translation>यह संदेश अब मौजूद नहीं है।</translation>
    </message>
    <message id="message.translate.unsupportedLocale">
        <source>Translation into this language isn&apos;t supported.</source>
        <extracomment>Target language not supported</extracomment>
        <translation>इस भाषा में अनुवाद समर्थित नहीं है।</translation>
    </message>
    <message id="message.translate.tooLong">
        <source>This message is too long to translate.</source>
        <extracomment>Message too long to translate</extracomment>
        <translation>यह संदेश अनुवाद के लिए बहुत लंबा है।</translation>
    </message>
    <message id="message.translate.failed">
        <source>Couldn&apos;t translate this message. Try again.</source>
        <extracomment>Translation failed</extracomment>
        <translation>इस संदेश का अनुवाद नहीं हो सका। फिर से कोशिश करें।</translation>
    </message>
    <message id="message.receipt.read">
        <source>Read</source>
        <extracomment>Read receipt under an outgoing message: the visitor has read it</extracomment>
        <translation>पढ़ा गया</translation>
    </message>
    <message id="message.receipt.delivered">
        <source>Delivered</source>
        <extracomment>Read receipt under an outgoing message: delivered to the visitor</extracomment>
        <translation>डिलीवर हुआ</translation>
    </message>
    <message id="message.meta.visitor">
        <source>Visitor</source>
        <extracomment>Prefix before the time under a visitor&apos;s message, e.g. &apos;Visitor · 3h&apos;</extracomment>
        <translation>विज़िटर</translation>
    </message>
    <message id="message.meta.internalNote">
        <source>Internal note</source>
        <extracomment>Prefix before the time under an internal note, e.g. &apos;Internal note · 3h&apos;</extracomment>
        <translation>आंतरिक नोट</translation>
    </message>
    <message id="message.origin.system">
        <source>System</source>
        <extracomment>Badge on a message sent by the system</extracomment>
        <translation>सिस्टम</translation>
    </message>
    <message id="moderation.report.harassment">
        <source>Harassment or Abuse</source>
        <extracomment>Report reason: harassment or abusive language</extracomment>
        <translation>उत्पीड़न या दुर्व्यवहार</translation>
    </message>
    <message id="moderation.report.spam">
        <source>Spam</source>
        <extracomment>Report reason: spam</extracomment>
        <translation>स्पैम</translation>
    </message>
    <message id="moderation.report.inappropriate">
        <source>Inappropriate Content</source>
        <extracomment>Report reason: inappropriate or offensive content</extracomment>
        <translation>अनुचित सामग्री</translation>
    </message>
    <message id="moderation.report.other">
        <source>Other</source>
        <extracomment>Report reason: anything else</extracomment>
        <translation>अन्य</translation>
    </message>
    <message id="composer.reply.attachmentOnly">
        <source>Attachment</source>
        <extracomment>Quote preview when the quoted message has no text (attachment only)</extracomment>
        <translation>अटैचमेंट</translation>
    </message>
    <message id="conversation.anonymousVisitor">
        <source>Anonymous Visitor</source>
        <extracomment>Fallback name for a visitor without name or email</extracomment>
        <translation>अनाम विज़िटर</translation>
    </message>
    <message id="bulkResolve.doneNone">
        <source>No conversations needed resolving.</source>
        <extracomment>Bulk resolve result: nothing to resolve</extracomment>
        <translation>किसी बातचीत को हल करने की ज़रूरत नहीं थी।</translation>
    </message>
    <message id="bulkResolve.done">
        <source>Marked %1 conversations as resolved.</source>
        <extracomment>Bulk resolve result. %1 = number of conversations resolved</extracomment>
        <translation>%1 बातचीत को हल के रूप में चिह्नित किया गया।</translation>
    </message>
    <message id="alert.unavailable.title">
        <source>Can&apos;t do that yet</source>
        <extracomment>Alert title when the workspace does not allow this action; retrying won&apos;t help</extracomment>
        <translation>अभी ऐसा नहीं किया जा सकता</translation>
    </message>
    <message id="common.gotIt">
        <source>Got it</source>
        <extracomment>Acknowledge button on an informational alert</extracomment>
        <translation>समझ गया</translation>
    </message>
    <message id="alert.failure.title">
        <source>Something went wrong</source>
        <extracomment>Alert title when an action failed and may be retried</extracomment>
        <translation>कुछ गड़बड़ हो गई</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <extracomment>Generic OK button</extracomment>
        <translation>ठीक है</translation>
    </message>
    <message id="conversation.notice.statusChanged">
        <source>Marked as %1.</source>
        <extracomment>Toast after changing status. %1 = status name (Open, Pending, Resolved, Snoozed)</extracomment>
        <translation>%1 के रूप में चिह्नित किया गया।</translation>
    </message>
    <message id="conversation.notice.aiOff">
        <source>AI auto-handling is now off for this conversation.</source>
        <extracomment>Toast after the agent&apos;s reply took the conversation over from the AI</extracomment>
        <translation>इस बातचीत के लिए AI ऑटो-हैंडलिंग अब बंद है।</translation>
    </message>
    <message id="conversation.notice.assigned">
        <source>Assigned to %1.</source>
        <extracomment>Toast after assigning. %1 = teammate name</extracomment>
        <translation>%1 को असाइन किया गया।</translation>
    </message>
    <message id="conversation.notice.unassigned">
        <source>Unassigned.</source>
        <extracomment>Toast after removing the assignee</extracomment>
        <translation>असाइनमेंट हटाया गया।</translation>
    </message>
    <message id="conversation.notice.aiResumed">
        <source>AI is handling this conversation again. New messages get an AI reply first.</source>
        <extracomment>Toast after resuming AI handling</extracomment>
        <translation>AI फिर से यह बातचीत संभाल रहा है। नए संदेशों को पहले AI का जवाब मिलेगा।</translation>
    </message>
    <message id="composer.reply.quoteRejectedNotFound">
        <source>The message you quoted was deleted or isn’t part of this conversation. The quote was removed — click Send again.</source>
        <extracomment>Server rejected the reply because the quoted message no longer exists</extracomment>
        <translation>आपने जिस संदेश को कोट किया था, वह हटा दिया गया है या इस बातचीत का हिस्सा नहीं है। कोट हटा दिया गया — भेजें पर फिर से क्लिक करें।</translation>
    </message>
    <message id="composer.reply.quoteRejectedInternal">
        <source>Internal notes can only be quoted in another internal note. The quote was removed — click Send again.</source>
        <extracomment>Server rejected a public reply quoting an internal note</extracomment>
        <translation>आंतरिक नोट केवल किसी दूसरे आंतरिक नोट में ही कोट किए जा सकते हैं। कोट हटा दिया गया — भेजें पर फिर से क्लिक करें।</translation>
    </message>
    <message id="rating.card.sent">
        <source>Rating card sent.</source>
        <extracomment>Toast after sending a rating card</extracomment>
        <translation>रेटिंग कार्ड भेजा गया।</translation>
    </message>
    <message id="rating.card.platformDisabled">
        <source>Ratings are turned off for this platform.</source>
        <extracomment>Rating cards are disabled platform-wide</extracomment>
        <translation>इस प्लैटफ़ॉर्म के लिए रेटिंग बंद है।</translation>
    </message>
    <message id="neutral.ratingsTurnedOff">
        <source>Customer ratings are turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>CSAT ratings disabled by the workspace</extracomment>
        <translation>इस वर्कस्पेस के लिए ग्राहक रेटिंग बंद है। अपने वर्कस्पेस एडमिन से पूछें।</translation>
    </message>
    <message id="neutral.agentRatingCardsNotAllowed">
        <source>This workspace doesn’t allow agents to send rating cards. Ask your workspace admin.</source>
        <extracomment>Agents may not send rating cards in this workspace</extracomment>
        <translation>यह वर्कस्पेस एजेंट को रेटिंग कार्ड भेजने की अनुमति नहीं देता। अपने वर्कस्पेस एडमिन से पूछें।</translation>
    </message>
    <message id="rating.card.alreadyRequested">
        <source>A rating card has already been sent for this conversation. Wait for the visitor to respond.</source>
        <extracomment>Cannot send rating card: one is pending</extracomment>
        <translation>इस बातचीत के लिए रेटिंग कार्ड पहले ही भेजा जा चुका है। विज़िटर के जवाब का इंतज़ार करें।</translation>
    </message>
    <message id="rating.card.alreadyRated">
        <source>The visitor has already rated this conversation.</source>
        <extracomment>Cannot send rating card: already rated</extracomment>
        <translation>विज़िटर इस बातचीत को पहले ही रेटिंग दे चुका है।</translation>
    </message>
    <message id="rating.card.alreadyEnded">
        <source>The visitor already ended this conversation, so a rating card can’t be sent.</source>
        <extracomment>Cannot send rating card: visitor ended the chat</extracomment>
        <translation>विज़िटर यह बातचीत पहले ही खत्म कर चुका है, इसलिए रेटिंग कार्ड नहीं भेजा जा सकता।</translation>
    </message>
    <message id="rating.card.conversationResolved">
        <source>This conversation is resolved, so the visitor can’t see a rating card anymore.</source>
        <extracomment>Cannot send rating card: conversation resolved</extracomment>
        <translation>यह बातचीत हल हो चुकी है, इसलिए विज़िटर अब रेटिंग कार्ड नहीं देख सकता।</translation>
    </message>
    <message id="conversation.gapFill.gap">
        <source>This conversation got busy while the app was in the background — some messages in between aren&apos;t shown here.</source>
        <extracomment>Notice after returning from background when too many messages arrived to backfill</extracomment>
        <translation>ऐप के बैकग्राउंड में रहने के दौरान इस बातचीत में बहुत संदेश आए — बीच के कुछ संदेश यहां नहीं दिखाए गए हैं।</translation>
    </message>
    <message id="saved.notice.flagged">
        <source>Flagged for follow-up. It&apos;s now in Flagged messages.</source>
        <extracomment>Toast after flagging a message for follow-up</extracomment>
        <translation>फ़ॉलो-अप के लिए फ़्लैग किया गया। यह अब फ़्लैग किए गए संदेशों में है।</translation>
    </message>
    <message id="saved.notice.unflagged">
        <source>Flag removed.</source>
        <extracomment>Toast after removing a flag</extracomment>
        <translation>फ़्लैग हटाया गया।</translation>
    </message>
    <message id="saved.notice.unflaggedByToggle">
        <source>Someone had already flagged this message, so your click removed that flag. Click Flag again to put it back.</source>
        <extracomment>The server toggled off an existing flag set by someone else</extracomment>
        <translation>किसी और ने यह संदेश पहले ही फ़्लैग किया था, इसलिए आपके क्लिक से वह फ़्लैग हट गया। उसे वापस लगाने के लिए फ़्लैग पर फिर से क्लिक करें।</translation>
    </message>
    <message id="conversation.loadFailed">
        <source>Couldn’t load this conversation</source>
        <extracomment>Conversation failed to load</extracomment>
        <translation>यह बातचीत लोड नहीं हो सकी</translation>
    </message>
    <message id="message.file.openA11ySized">
        <source>File %1, %2. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. First %1 = file name, second %2 = size</extracomment>
        <translation>फ़ाइल %1, %2. खोलने के लिए क्लिक करें.</translation>
    </message>
    <message id="message.file.openA11y">
        <source>File %1. Click to open.</source>
        <extracomment>Screen-reader label of a file attachment. %1 = file name</extracomment>
        <translation>फ़ाइल %1. खोलने के लिए क्लिक करें.</translation>
    </message>
    <message id="message.video.playA11yDuration">
        <source>Video %1, %2. Click to play.</source>
        <extracomment>Screen-reader label of a video. First %1 = file name, second %2 = duration</extracomment>
        <translation>वीडियो %1, %2. चलाने के लिए क्लिक करें.</translation>
    </message>
    <message id="message.video.playA11y">
        <source>Video %1. Click to play.</source>
        <extracomment>Screen-reader label of a video. %1 = file name</extracomment>
        <translation>वीडियो %1. चलाने के लिए क्लिक करें.</translation>
    </message>
    <message id="composer.sender.customer">
        <source>Customer</source>
        <extracomment>Sender name of a quoted customer message</extracomment>
        <translation>ग्राहक</translation>
    </message>
    <message id="composer.sender.agent">
        <source>Agent</source>
        <extracomment>Sender name of a quoted agent message</extracomment>
        <translation>एजेंट</translation>
    </message>
    <message id="composer.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender name of a quoted AI message</extracomment>
        <translation>AI सहायक</translation>
    </message>
    <message id="composer.sender.system">
        <source>System</source>
        <extracomment>Sender name of a quoted system message</extracomment>
        <translation>सिस्टम</translation>
    </message>
    <message id="composer.reply.quotingA11y">
        <source>Quoting %1: %2</source>
        <extracomment>Screen reader label of the quote preview. %1 = sender, %2 = quoted text</extracomment>
        <translation>%1 का उद्धरण: %2</translation>
    </message>
    <message id="Open the email and click the reset link. It opens in your browser.">
        <source>Open the email and click the reset link. It opens in your browser.</source>
        <extracomment>Password reset, step 1</extracomment>
        <translation>ईमेल खोलें और रीसेट लिंक पर क्लिक करें। यह आपके ब्राउज़र में खुलेगा।</translation>
    </message>
    <message id="composer.attach.tooMany" numerus="yes">
        <source>You can attach up to %n files per message.</source>
        <extracomment>%n = maximum number of attachments per message</extracomment>
        <translation>
            <numerusform>हर संदेश में अधिकतम %n फ़ाइल अटैच की जा सकती है।</numerusform>
            <numerusform>हर संदेश में अधिकतम %n फ़ाइलें अटैच की जा सकती हैं।</numerusform>
        </translation>
    </message>
    <message id="composer.attach.partiallyAdded">
        <source>Only the first %1 of %2 files were added — a message can carry at most %3 files.</source>
        <extracomment>%1 = files added, %2 = files selected, %3 = per-message maximum</extracomment>
        <translation>%2 में से केवल पहली %1 फ़ाइलें जोड़ी गईं — एक संदेश में अधिकतम %3 फ़ाइलें हो सकती हैं।</translation>
    </message>
    <message id="composer.attach.supportedKinds">
        <source>You can send images, videos, audio, PDF, Word, Excel, text, CSV and ZIP files.</source>
        <extracomment>List of file kinds that can be sent</extracomment>
        <translation>आप इमेज, वीडियो, ऑडियो, PDF, Word, Excel, टेक्स्ट, CSV और ZIP फ़ाइलें भेज सकते हैं।</translation>
    </message>
    <message id="composer.attach.unsupported">
        <source>“%1” can’t be sent — this file type isn’t supported. %2</source>
        <extracomment>%1 = file name, %2 = the sentence listing supported file kinds</extracomment>
        <translation>“%1” नहीं भेजी जा सकती — यह फ़ाइल प्रकार समर्थित नहीं है। %2</translation>
    </message>
    <message id="composer.attach.empty">
        <source>“%1” is empty (0 bytes) and can’t be sent.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>“%1” खाली है (0 बाइट) और भेजी नहीं जा सकती।</translation>
    </message>
    <message id="composer.attach.tooLarge">
        <source>“%1” is %2. The maximum for this kind of file is %3.</source>
        <extracomment>File too large. %1 = file name, %2 = its size (e.g. 30 MB), %3 = size limit</extracomment>
        <translation>“%1” का आकार %2 है। इस प्रकार की फ़ाइल की सीमा %3 है।</translation>
    </message>
    <message id="composer.attach.moreSkipped" numerus="yes">
        <source>%n more files were also skipped.</source>
        <extracomment>Appended after a file problem when more files were skipped. %n = number of other skipped files</extracomment>
        <translation>
            <numerusform>%n और फ़ाइल भी छोड़ दी गई।</numerusform>
            <numerusform>%n और फ़ाइलें भी छोड़ दी गईं।</numerusform>
        </translation>
    </message>
    <message id="composer.attach.unreadable">
        <source>Couldn’t read “%1”. Try choosing it again.</source>
        <extracomment>%1 = file name</extracomment>
        <translation>“%1” पढ़ी नहीं जा सकी। इसे फिर से चुनें।</translation>
    </message>
    <message id="composer.quickReplies.noneFound">
        <source>No quick replies found.</source>
        <extracomment>Quick replies search returned nothing (empty query)</extracomment>
        <translation>कोई क्विक रिप्लाई नहीं मिला।</translation>
    </message>
    <message id="composer.quickReplies.noMatch">
        <source>No quick replies match “%1”.</source>
        <extracomment>Quick replies search returned nothing. %1 = search text</extracomment>
        <translation>“%1” से मेल खाता कोई क्विक रिप्लाई नहीं है।</translation>
    </message>
    <message id="composer.quickReplies.insertA11y">
        <source>Insert quick reply %1</source>
        <extracomment>Screen reader label of a quick reply row. %1 = quick reply title or shortcut</extracomment>
        <translation>क्विक रिप्लाई %1 डालें</translation>
    </message>
    <message id="language.zhHans">
        <source>Chinese (Simplified)</source>
        <extracomment>Language name for Simplified Chinese</extracomment>
        <translation>चीनी (सरलीकृत)</translation>
    </message>
    <message id="language.zhHant">
        <source>Chinese (Traditional)</source>
        <extracomment>Language name for Traditional Chinese</extracomment>
        <translation>चीनी (पारंपरिक)</translation>
    </message>
    <message id="composer.translate.sameLanguage">
        <source>Your draft is already in %1.</source>
        <extracomment>%1 = language name, e.g. Spanish</extracomment>
        <translation>आपका ड्राफ़्ट पहले से %1 में है।</translation>
    </message>
    <message id="composer.translate.tooLong">
        <source>This draft is too long to translate (the limit is %1 characters).</source>
        <extracomment>%1 = character limit, already formatted (e.g. 5,000)</extracomment>
        <translation>यह ड्राफ़्ट अनुवाद के लिए बहुत लंबा है (सीमा %1 वर्ण है)।</translation>
    </message>
    <message id="composer.translate.translatedTo">
        <source>Translated to %1</source>
        <extracomment>Shown after the draft was translated. %1 = language name</extracomment>
        <translation>%1 में अनुवादित</translation>
    </message>
    <message id="composer.translate.languageA11y">
        <source>Translation language: %1</source>
        <extracomment>Screen reader label of the target language menu next to Translate. %1 = language name</extracomment>
        <translation>अनुवाद की भाषा: %1</translation>
    </message>
    <message id="composer.translate.customerLanguage">
        <source>%1 · customer’s language</source>
        <extracomment>Language menu item for the language the customer is using. %1 = language name</extracomment>
        <translation>%1 · ग्राहक की भाषा</translation>
    </message>
    <message id="composer.translate.a11y">
        <source>Translate draft</source>
        <extracomment>Screen reader label of the Translate button when the target language is unknown</extracomment>
        <translation>ड्राफ़्ट का अनुवाद करें</translation>
    </message>
    <message id="composer.translate.a11yTo">
        <source>Translate draft to %1</source>
        <extracomment>Screen reader label of the Translate button. %1 = language name</extracomment>
        <translation>ड्राफ़्ट का %1 में अनुवाद करें</translation>
    </message>
    <message id="composer.reply.replyingTo">
        <source>Replying to %1</source>
        <extracomment>Composer banner while quoting. %1 = sender of the quoted message (e.g. Customer)</extracomment>
        <translation>%1 को जवाब दे रहे हैं</translation>
    </message>
    <message id="saved.flaggedBadge">
        <source>Flagged</source>
        <extracomment>Small label under a flagged message without a note</extracomment>
        <translation>फ़्लैग किया गया</translation>
    </message>
    <message id="composer.reply.menuItem">
        <source>Reply</source>
        <extracomment>Message context menu item: reply quoting this message</extracomment>
        <translation>जवाब दें</translation>
    </message>
    <message id="Remove flag">
        <source>Remove flag</source>
        <extracomment>Message context menu item that removes the message&apos;s follow-up flag</extracomment>
        <translation>फ़्लैग हटाएँ</translation>
    </message>
    <message id="Flag for follow-up">
        <source>Flag for follow-up</source>
        <extracomment>Message context menu item that flags the message for follow-up</extracomment>
        <translation>फ़ॉलो-अप के लिए फ़्लैग करें</translation>
    </message>
    <message id="Edit note">
        <source>Edit note</source>
        <extracomment>Message context menu item that edits the note of the message&apos;s flag</extracomment>
        <translation>नोट संपादित करें</translation>
    </message>
    <message id="Add note">
        <source>Add note</source>
        <extracomment>Message context menu item that adds a note to the message&apos;s flag</extracomment>
        <translation>नोट जोड़ें</translation>
    </message>
    <message id="composer.reply.cancel">
        <source>Cancel reply</source>
        <extracomment>Button that removes the quoted message from the composer</extracomment>
        <translation>जवाब रद्द करें</translation>
    </message>
    <message id="message.origin.aiReply">
        <source>AI reply</source>
        <extracomment>Badge on a message written by the AI (not a canned auto-reply)</extracomment>
        <translation>AI जवाब</translation>
    </message>
    <message id="message.origin.keywordAuto">
        <source>Keyword auto-reply</source>
        <extracomment>Badge on a canned reply sent because a keyword rule matched</extracomment>
        <translation>कीवर्ड ऑटो-जवाब</translation>
    </message>
    <message id="message.origin.offlineAuto">
        <source>Auto-reply · After hours</source>
        <extracomment>Badge on a canned reply sent outside business hours</extracomment>
        <translation>ऑटो-जवाब · कार्य समय के बाद</translation>
    </message>
    <message id="message.origin.faqAuto">
        <source>FAQ auto-reply</source>
        <extracomment>Badge on a canned reply sent because the visitor tapped an FAQ</extracomment>
        <translation>FAQ ऑटो-जवाब</translation>
    </message>
    <message id="message.origin.humanAgent">
        <source>Human agent</source>
        <extracomment>Badge on a message written by a human support agent</extracomment>
        <translation>मानव एजेंट</translation>
    </message>
    <message id="message.aiSkip.keywordReplied">
        <source>AI skipped · keyword rule</source>
        <extracomment>Small tag under a visitor message: a keyword rule matched, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI छोड़ा गया · कीवर्ड नियम</translation>
    </message>
    <message id="message.aiSkip.offlineReplied">
        <source>AI skipped · after hours</source>
        <extracomment>Small tag under a visitor message: outside business hours, the canned reply was sent and the AI did not run</extracomment>
        <translation>AI छोड़ा गया · कार्य समय के बाद</translation>
    </message>
    <message id="message.aiSkip.keywordSilent">
        <source>AI skipped, nothing sent · keyword rule</source>
        <extracomment>Warning tag under a visitor message: a keyword rule matched, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI छोड़ा गया, कुछ नहीं भेजा · कीवर्ड नियम</translation>
    </message>
    <message id="message.aiSkip.offlineSilent">
        <source>AI skipped, nothing sent · after hours</source>
        <extracomment>Warning tag under a visitor message: outside business hours, but neither the canned reply nor the AI answered</extracomment>
        <translation>AI छोड़ा गया, कुछ नहीं भेजा · कार्य समय के बाद</translation>
    </message>
    <message id="message.aiSkip.duplicateAiRan">
        <source>Keyword reply not repeated · answered by AI</source>
        <extracomment>Tag under a visitor message: the keyword reply was just sent so it was not repeated; the AI answered instead</extracomment>
        <translation>कीवर्ड जवाब दोहराया नहीं · AI ने जवाब दिया</translation>
    </message>
    <message id="message.aiSkip.detail.duplicateAiRan">
        <source>The same keyword reply had just been sent, so it was not repeated; this message was handed to the AI instead.</source>
        <extracomment>Explanation shown after clicking the &apos;answered by AI&apos; tag under a visitor message</extracomment>
        <translation>यही कीवर्ड जवाब अभी भेजा गया था, इसलिए दोहराया नहीं गया; यह संदेश AI को सौंपा गया।</translation>
    </message>
    <message id="message.aiSkip.detail.silent">
        <source>The auto-reply was suppressed as a duplicate, so the visitor received no reply at all.</source>
        <extracomment>Explanation shown after clicking the &apos;nothing sent&apos; tag under a visitor message</extracomment>
        <translation>ऑटो-जवाब को दोहराव मानकर रोक दिया गया, इसलिए विज़िटर को कोई जवाब नहीं मिला।</translation>
    </message>
    <message id="message.aiSkip.detail.rule">
        <source>Matched rule %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = keyword rule id</extracomment>
        <translation>मिलान हुआ नियम %1</translation>
    </message>
    <message id="message.aiSkip.detail.at">
        <source>Recorded %1</source>
        <extracomment>Detail under a visitor message&apos;s &apos;AI skipped&apos; tag. %1 = date and time the skip was recorded</extracomment>
        <translation>दर्ज किया गया %1</translation>
    </message>
    <message id="conversation.actions.a11y">
        <source>Conversation actions</source>
        <extracomment>Screen reader: the conversation&apos;s menu of actions</extracomment>
        <translation>बातचीत की कार्रवाइयाँ</translation>
    </message>
    <message id="Internal note">
        <source>Internal note</source>
        <extracomment>Conversation ⋯ menu switch between a public reply and an internal note</extracomment>
        <translation>आंतरिक नोट</translation>
    </message>
    <message id="Change status">
        <source>Change status</source>
        <extracomment>Conversation ⋯ menu: submenu of the statuses</extracomment>
        <translation>स्थिति बदलें</translation>
    </message>
    <message id="Assign to…">
        <source>Assign to…</source>
        <extracomment>Conversation ⋯ menu: submenu of the teammates to assign</extracomment>
        <translation>इन्हें सौंपें…</translation>
    </message>
    <message id="Couldn't load team members">
        <source>Couldn&apos;t load team members</source>
        <extracomment>Assign submenu when the team list is empty or could not be loaded</extracomment>
        <translation>टीम सदस्य लोड नहीं हो सके</translation>
    </message>
    <message id="Unassigned">
        <source>Unassigned</source>
        <extracomment>Assign submenu: the conversation has no assignee</extracomment>
        <translation>किसी को नहीं सौंपा</translation>
    </message>
    <message id="Unassign">
        <source>Unassign</source>
        <extracomment>Assign submenu: removes the assignee</extracomment>
        <translation>असाइनमेंट हटाएँ</translation>
    </message>
    <message id="Resume AI handling">
        <source>Resume AI handling</source>
        <extracomment>Conversation ⋯ menu: hands the conversation back to the AI</extracomment>
        <translation>AI को फिर सौंपें</translation>
    </message>
    <message id="Send rating card">
        <source>Send rating card</source>
        <extracomment>Conversation ⋯ menu: asks the visitor for a satisfaction rating</extracomment>
        <translation>रेटिंग कार्ड भेजें</translation>
    </message>
    <message id="conversation.rename.menu">
        <source>Rename…</source>
        <extracomment>Menu item that opens the rename conversation sheet</extracomment>
        <translation>नाम बदलें…</translation>
    </message>
    <message id="Visitor details">
        <source>Visitor details</source>
        <extracomment>Conversation ⋯ menu: opens the visitor&apos;s profile</extracomment>
        <translation>विज़िटर का विवरण</translation>
    </message>
    <message id="moderation.menu.block">
        <source>Block Visitor…</source>
        <extracomment>Conversation ⋯ menu item that blocks the visitor (opens a confirmation)</extracomment>
        <translation>विज़िटर को ब्लॉक करें…</translation>
    </message>
    <message id="moderation.menu.unblock">
        <source>Unblock Visitor…</source>
        <extracomment>Conversation ⋯ menu item that unblocks a blocked visitor (opens a confirmation)</extracomment>
        <translation>विज़िटर को अनब्लॉक करें…</translation>
    </message>
    <message id="Delete this message?">
        <source>Delete this message?</source>
        <extracomment>Title of the confirmation before deleting a message</extracomment>
        <translation>यह संदेश हटाएँ?</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Destructive button that confirms deleting a message</extracomment>
        <translation>हटाएँ</translation>
    </message>
    <message id="moderation.block.title">
        <source>Block this visitor?</source>
        <extracomment>Confirmation title before blocking a visitor</extracomment>
        <translation>इस विज़िटर को ब्लॉक करें?</translation>
    </message>
    <message id="moderation.unblock.title">
        <source>Unblock this visitor?</source>
        <extracomment>Confirmation title before unblocking a visitor</extracomment>
        <translation>इस विज़िटर को अनब्लॉक करें?</translation>
    </message>
    <message id="moderation.block.message">
        <source>They won’t be able to send messages or files, or start new chats in this workspace, and won’t trigger AI replies or notifications. They aren’t told they’re blocked. You can unblock them from this menu at any time.</source>
        <extracomment>Confirmation body before blocking a visitor: what happens on their side, and that it can be undone</extracomment>
        <translation>वे इस वर्कस्पेस में संदेश या फ़ाइलें नहीं भेज पाएँगे, न नई चैट शुरू कर पाएँगे, और न ही AI जवाब या सूचनाएँ ट्रिगर करेंगे। उन्हें ब्लॉक होने की सूचना नहीं दी जाती। आप इस मेन्यू से कभी भी अनब्लॉक कर सकते हैं।</translation>
    </message>
    <message id="moderation.unblock.message">
        <source>They’ll be able to message this workspace again.</source>
        <extracomment>Confirmation body before unblocking a visitor</extracomment>
        <translation>वे इस वर्कस्पेस को फिर से संदेश भेज सकेंगे।</translation>
    </message>
    <message id="moderation.block.confirm">
        <source>Block</source>
        <extracomment>Destructive button that confirms blocking a visitor</extracomment>
        <translation>ब्लॉक करें</translation>
    </message>
    <message id="moderation.unblock.confirm">
        <source>Unblock</source>
        <extracomment>Button that confirms unblocking a visitor</extracomment>
        <translation>अनब्लॉक करें</translation>
    </message>
    <message id="This removes it for the visitor too, and it can’t be undone.">
        <source>This removes it for the visitor too, and it can’t be undone.</source>
        <extracomment>Body of the delete-message confirmation, after the quoted message</extracomment>
        <translation>यह विज़िटर के लिए भी हट जाएगा और इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="message.delete.gone">
        <source>That message is no longer here.</source>
        <extracomment>The message to delete disappeared before confirming</extracomment>
        <translation>वह संदेश अब यहाँ नहीं है।</translation>
    </message>
    <message id="message.delete.done">
        <source>Message deleted.</source>
        <extracomment>Toast after deleting a message</extracomment>
        <translation>संदेश हटाया गया।</translation>
    </message>
    <message id="message.delete.alreadyDeleted">
        <source>That message was already deleted.</source>
        <extracomment>Toast: the message had already been deleted (404)</extracomment>
        <translation>वह संदेश पहले ही हटाया जा चुका था।</translation>
    </message>
    <message id="moderation.notice.blocked">
        <source>Visitor blocked. They can’t send new messages to this workspace.</source>
        <extracomment>Toast after blocking a visitor</extracomment>
        <translation>विज़िटर ब्लॉक किया गया। वे इस वर्कस्पेस को नए संदेश नहीं भेज सकते।</translation>
    </message>
    <message id="moderation.notice.unblocked">
        <source>Visitor unblocked.</source>
        <extracomment>Toast after unblocking a visitor</extracomment>
        <translation>विज़िटर अनब्लॉक किया गया।</translation>
    </message>
    <message id="moderation.notice.reported">
        <source>Report received. Our team will review it.</source>
        <extracomment>Toast after reporting a visitor message</extracomment>
        <translation>रिपोर्ट मिल गई। हमारी टीम इसकी समीक्षा करेगी।</translation>
    </message>
    <message id="moderation.gone">
        <source>That visitor or message is no longer in this workspace.</source>
        <extracomment>Alert when the visitor or message to block/report no longer exists</extracomment>
        <translation>वह विज़िटर या संदेश अब इस वर्कस्पेस में नहीं है।</translation>
    </message>
    <message id="moderation.unavailable">
        <source>This server doesn’t support blocking or reporting yet.</source>
        <extracomment>Alert when the backend is too old to block visitors or report messages</extracomment>
        <translation>यह सर्वर अभी ब्लॉक या रिपोर्ट करने का समर्थन नहीं करता।</translation>
    </message>
    <message id="conversation.pin.cantPinTitle">
        <source>Can&apos;t pin this</source>
        <extracomment>Alert title when pinning fails</extracomment>
        <translation>पिन नहीं हो सकता</translation>
    </message>
    <message id="team.member.unnamed">
        <source>(unnamed)</source>
        <extracomment>Placeholder for a team member without a name</extracomment>
        <translation>(बिना नाम)</translation>
    </message>
    <message id="team.member.youSuffix">
        <source> (you)</source>
        <extracomment>Suffix after the current user&apos;s own name in the assign menu (keep the leading space if the language uses one)</extracomment>
        <translation> (आप)</translation>
    </message>
    <message id="team.member.viewOnlySuffix">
        <source> · View only</source>
        <extracomment>Suffix for a team member who cannot be assigned conversations (viewer role)</extracomment>
        <translation> · सिर्फ़ देखें</translation>
    </message>
    <message id="conversation.pin.notice">
        <source>Pinned to the top of your inbox. Only you see this.</source>
        <extracomment>Toast after pinning</extracomment>
        <translation>आपके इनबॉक्स में सबसे ऊपर पिन किया गया। सिर्फ़ आपको दिखता है।</translation>
    </message>
    <message id="conversation.pin.unpinnedNotice">
        <source>Unpinned.</source>
        <extracomment>Toast after unpinning</extracomment>
        <translation>अनपिन किया गया।</translation>
    </message>
    <message id="conversation.handler.named">
        <source>%1 is handling</source>
        <extracomment>Badge: a named teammate is handling. %1 = teammate name</extracomment>
        <translation>%1 संभाल रहे हैं</translation>
    </message>
    <message id="conversation.handler.teammate">
        <source>A teammate is handling</source>
        <extracomment>Badge: assigned to a teammate whose name is unknown</extracomment>
        <translation>एक साथी संभाल रहे हैं</translation>
    </message>
    <message id="conversation.header.waiting">
        <source>Waiting for agent</source>
        <extracomment>Conversation header status: open, nobody assigned, AI not replying. Keep it short</extracomment>
        <translation>एजेंट का इंतज़ार</translation>
    </message>
    <message id="conversation.handler.ai">
        <source>AI is handling</source>
        <extracomment>Badge: the AI is handling this conversation</extracomment>
        <translation>AI संभाल रहा है</translation>
    </message>
    <message id="conversation.handler.you">
        <source>You&apos;re handling</source>
        <extracomment>Badge: the current agent is handling this conversation</extracomment>
        <translation>आप संभाल रहे हैं</translation>
    </message>
    <message id="conversation.handler.teammateHint">
        <source>Assigned to a teammate. AI won&apos;t reply automatically.</source>
        <extracomment>Explanation under the teammate badge</extracomment>
        <translation>एक साथी को सौंपा गया। AI अपने-आप जवाब नहीं देगा।</translation>
    </message>
    <message id="conversation.handler.waitingHint">
        <source>No one is assigned yet and AI won&apos;t reply automatically. Use the menu to assign it or hand it back to AI.</source>
        <extracomment>Explanation under the Waiting for an agent badge</extracomment>
        <translation>अभी किसी को नहीं सौंपा गया है और AI अपने-आप जवाब नहीं देगा। मेन्यू से सौंपें या AI को वापस दें।</translation>
    </message>
    <message id="conversation.handler.aiHint">
        <source>Send a reply to take over from the AI.</source>
        <extracomment>Explanation under the AI is handling badge</extracomment>
        <translation>AI से संभालने के लिए जवाब भेजें।</translation>
    </message>
    <message id="conversation.handler.youHint">
        <source>AI won&apos;t reply automatically. Use the menu to hand it back to AI.</source>
        <extracomment>Explanation under the You&apos;re handling badge</extracomment>
        <translation>AI अपने-आप जवाब नहीं देगा। मेन्यू से AI को वापस दें।</translation>
    </message>
    <message id="typing…">
        <source>typing…</source>
        <extracomment>The visitor is typing, in the conversation header</extracomment>
        <translation>टाइप कर रहे हैं…</translation>
    </message>
    <message id="conversation.header.openProfileHint">
        <source>Shows visitor details</source>
        <extracomment>Screen-reader hint on the visitor name in the conversation header</extracomment>
        <translation>विज़िटर का विवरण दिखाता है</translation>
    </message>
    <message id="Visitor">
        <source>Visitor</source>
        <translation>विज़िटर</translation>
    </message>
    <message id="visitor.noDetails">
        <source>No visitor details</source>
        <extracomment>Visitor profile failed to load or is empty</extracomment>
        <translation>विज़िटर का कोई विवरण नहीं</translation>
    </message>
    <message id="Try again">
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="visitor.copy">
        <source>Copy</source>
        <extracomment>Long-press menu on a visitor profile value: copy it to the clipboard</extracomment>
        <translation>कॉपी करें</translation>
    </message>
    <message id="Current">
        <source>Current</source>
        <translation>मौजूदा</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="Signed in as">
        <source>Signed in as</source>
        <translation>इस रूप में साइन इन</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message id="auth.currentWorkspace.label">
        <source>Current workspace</source>
        <translation>मौजूदा वर्कस्पेस</translation>
    </message>
    <message id="Account details will appear after your next sign-in.">
        <source>Account details will appear after your next sign-in.</source>
        <translation>खाते का विवरण अगली बार साइन इन करने के बाद दिखेगा।</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="auth.accountManagement.header">
        <source>Account management</source>
        <extracomment>Settings section header</extracomment>
        <translation>खाता प्रबंधन</translation>
    </message>
    <message id="auth.accountManagement.byAdmin">
        <source>Your Kestrio account is created and managed by an administrator of your workspace. To change your profile details, workspace access, or role, ask your workspace admin.</source>
        <extracomment>Explains that the workspace admin manages the account</extracomment>
        <translation>आपका Kestrio खाता आपके वर्कस्पेस के एडमिन बनाते और संभालते हैं। प्रोफ़ाइल, वर्कस्पेस की पहुँच या भूमिका बदलने के लिए अपने वर्कस्पेस एडमिन से कहें।</translation>
    </message>
    <message id="About">
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message id="Sign Out">
        <source>Sign Out</source>
        <translation>साइन आउट</translation>
    </message>
    <message id="Sign out of Kestrio?">
        <source>Sign out of Kestrio?</source>
        <translation>Kestrio से साइन आउट करें?</translation>
    </message>
    <message id="No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.">
        <source>No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.</source>
        <translation>इन समयों के बीच कोई सूचना नहीं, %1 में। समाप्ति समय शुरू के समय से पहले हो तो अवधि आधी रात पार करती है।</translation>
    </message>
    <message id="Silence notifications during a fixed window each day.">
        <source>Silence notifications during a fixed window each day.</source>
        <translation>हर दिन एक तय समय में सूचनाएँ बंद रखें।</translation>
    </message>
    <message id="notifications.loadFailed">
        <source>Couldn’t load your notification settings</source>
        <extracomment>Notification settings failed to load</extracomment>
        <translation>आपकी सूचना सेटिंग्स लोड नहीं हो सकीं</translation>
    </message>
    <message id="Turn this off to stop all push notifications on every device signed in to this account.">
        <source>Turn this off to stop all push notifications on every device signed in to this account.</source>
        <translation>इस खाते से साइन इन हर डिवाइस पर सभी पुश सूचनाएँ रोकने के लिए इसे बंद करें।</translation>
    </message>
    <message id="Push notifications">
        <source>Push notifications</source>
        <translation>पुश सूचनाएँ</translation>
    </message>
    <message id="What to notify me about">
        <source>What to notify me about</source>
        <translation>किन बातों की सूचना दें</translation>
    </message>
    <message id="Only conversations assigned to me">
        <source>Only conversations assigned to me</source>
        <translation>केवल मुझे सौंपी गई बातचीत</translation>
    </message>
    <message id="Mute conversations the AI is handling">
        <source>Mute conversations the AI is handling</source>
        <translation>AI जिन बातचीत को संभाल रहा है, उन्हें म्यूट करें</translation>
    </message>
    <message id="Do not disturb">
        <source>Do not disturb</source>
        <translation>परेशान न करें</translation>
    </message>
    <message id="From">
        <source>From</source>
        <translation>से</translation>
    </message>
    <message id="To">
        <source>To</source>
        <translation>तक</translation>
    </message>
    <message id="Temporarily muted">
        <source>Temporarily muted</source>
        <translation>अस्थायी रूप से म्यूट</translation>
    </message>
    <message id="Until">
        <source>Until</source>
        <translation>तक</translation>
    </message>
    <message id="Resume notifications now">
        <source>Resume notifications now</source>
        <translation>सूचनाएँ अभी फिर शुरू करें</translation>
    </message>
    <message id="mac.appearance.systemFooter">
        <source>“System” follows your desktop’s light or dark appearance.</source>
        <extracomment>Appearance settings footer. “System” is the option name (same word as appearance.system).</extracomment>
        <translation>“सिस्टम” आपके डेस्कटॉप के लाइट या डार्क रूप के अनुसार चलता है।</translation>
    </message>
    <message id="“System” uses your computer’s preferred language. Dates and times follow the language you choose.">
        <source>“System” uses your computer’s preferred language. Dates and times follow the language you choose.</source>
        <translation>“सिस्टम” आपके कंप्यूटर की पसंदीदा भाषा इस्तेमाल करता है। तारीख़ और समय आपकी चुनी भाषा के अनुसार होते हैं।</translation>
    </message>
    <message id="language.systemUINote">
        <source>A few parts shown by the system, such as file dialogs, switch to this language the next time you open Kestrio.</source>
        <extracomment>Language settings footer, shown only after switching away from the language the app was opened in. The app itself switches immediately; only a few parts drawn by the system wait for the next start.</extracomment>
        <translation>सिस्टम के दिखाए कुछ हिस्से, जैसे फ़ाइल डायलॉग, अगली बार Kestrio खोलने पर इस भाषा में बदलेंगे।</translation>
    </message>
    <message id="App">
        <source>App</source>
        <translation>ऐप</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message id="Legal">
        <source>Legal</source>
        <translation>कानूनी</translation>
    </message>
    <message id="App Privacy">
        <source>App Privacy</source>
        <translation>ऐप गोपनीयता</translation>
    </message>
    <message id="visitor.attribute.yes">
        <source>Yes</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>हाँ</translation>
    </message>
    <message id="visitor.attribute.no">
        <source>No</source>
        <extracomment>Boolean custom attribute value</extracomment>
        <translation>नहीं</translation>
    </message>
    <message id="visitor.attribute.value">
        <source>Value</source>
        <extracomment>Label for custom attributes that are a single value instead of an object</extracomment>
        <translation>मान</translation>
    </message>
    <message id="visitor.attribute.nested">
        <source>(nested)</source>
        <extracomment>Custom attribute too deeply nested to show</extracomment>
        <translation>(नेस्टेड)</translation>
    </message>
    <message id="visitor.fact.email">
        <source>Email</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>ईमेल</translation>
    </message>
    <message id="visitor.fact.contactId">
        <source>Contact ID</source>
        <extracomment>Visitor profile field: internal ID of the visitor record</extracomment>
        <translation>संपर्क ID</translation>
    </message>
    <message id="visitor.fact.platform">
        <source>Platform</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>प्लेटफ़ॉर्म</translation>
    </message>
    <message id="visitor.fact.appVersion">
        <source>App version</source>
        <extracomment>Visitor profile field: version of the customer&apos;s app</extracomment>
        <translation>ऐप संस्करण</translation>
    </message>
    <message id="visitor.fact.model">
        <source>Model</source>
        <extracomment>Visitor profile field: device model</extracomment>
        <translation>मॉडल</translation>
    </message>
    <message id="visitor.fact.os">
        <source>OS</source>
        <extracomment>Visitor profile field: operating system</extracomment>
        <translation>OS</translation>
    </message>
    <message id="visitor.fact.browser">
        <source>Browser</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>ब्राउज़र</translation>
    </message>
    <message id="visitor.fact.source">
        <source>Source domain</source>
        <extracomment>Visitor profile field: where the visitor came from (a website, or embedded in an app)</extracomment>
        <translation>स्रोत डोमेन</translation>
    </message>
    <message id="visitor.fact.ip">
        <source>IP</source>
        <extracomment>Visitor profile field: IP address</extracomment>
        <translation>IP</translation>
    </message>
    <message id="visitor.fact.countryCity">
        <source>Country / City</source>
        <extracomment>Visitor profile field, value like &apos;SG / Singapore&apos;</extracomment>
        <translation>देश / शहर</translation>
    </message>
    <message id="visitor.fact.region">
        <source>Region</source>
        <extracomment>Visitor profile field: state or province</extracomment>
        <translation>क्षेत्र</translation>
    </message>
    <message id="visitor.fact.timeZone">
        <source>Time zone</source>
        <extracomment>Visitor profile field</extracomment>
        <translation>समय क्षेत्र</translation>
    </message>
    <message id="visitor.fact.firstSeen">
        <source>First seen</source>
        <extracomment>Visitor profile field: first visit time</extracomment>
        <translation>पहली बार देखा</translation>
    </message>
    <message id="visitor.fact.lastSeen">
        <source>Last seen</source>
        <extracomment>Visitor profile field: last activity time</extracomment>
        <translation>आख़िरी बार देखा</translation>
    </message>
    <message id="visitor.browser.webView">
        <source>In-app WebView (%1)</source>
        <extracomment>Visitor browser when the chat runs inside an app. %1 = engine, e.g. Chrome 143.0</extracomment>
        <translation>इन-ऐप WebView (%1)</translation>
    </message>
    <message id="visitor.source.appEmbed">
        <source>In-app (embedded)</source>
        <extracomment>Visitor source: the chat is embedded in the customer&apos;s mobile/desktop app, not a website</extracomment>
        <translation>इन-ऐप (एम्बेडेड)</translation>
    </message>
    <message id="visitor.source.via">
        <source>via %1</source>
        <extracomment>Small note under &apos;In-app (embedded)&apos;. %1 = domain the in-app web view loaded</extracomment>
        <translation>%1 के ज़रिए</translation>
    </message>
    <message id="visitor.timeZone.fromBrowser">
        <source>From browser</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the visitor&apos;s own browser/device</extracomment>
        <translation>ब्राउज़र से</translation>
    </message>
    <message id="visitor.timeZone.fromDevice">
        <source>From device</source>
        <extracomment>Small note under the visitor&apos;s time zone: reported by the device the customer&apos;s app runs on</extracomment>
        <translation>डिवाइस से</translation>
    </message>
    <message id="visitor.timeZone.fromIP">
        <source>From IP</source>
        <extracomment>Small note under the visitor&apos;s time zone: calculated from the visitor&apos;s IP address</extracomment>
        <translation>IP से</translation>
    </message>
    <message id="visitor.fact.emailVerified">
        <source>Verified</source>
        <extracomment>Small note under the visitor&apos;s email: the address has been verified</extracomment>
        <translation>सत्यापित</translation>
    </message>
    <message id="visitor.history.noMessage">
        <source>(no message)</source>
        <extracomment>Past conversation row without a message preview</extracomment>
        <translation>(कोई संदेश नहीं)</translation>
    </message>
    <message id="visitor.section.identity">
        <source>Identity</source>
        <extracomment>Visitor profile section: who the visitor is (email, contact ID)</extracomment>
        <translation>पहचान</translation>
    </message>
    <message id="visitor.section.device">
        <source>Device</source>
        <extracomment>Visitor profile section: platform, app version, model, OS, browser</extracomment>
        <translation>डिवाइस</translation>
    </message>
    <message id="visitor.section.location">
        <source>Location</source>
        <extracomment>Visitor profile section: source, IP, country/city, region, time zone</extracomment>
        <translation>स्थान</translation>
    </message>
    <message id="visitor.location.timeZoneConflictDevice">
        <source>The visitor&apos;s device time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning (in-app visitor): the device time zone contradicts the IP-based country</extracomment>
        <translation>विज़िटर के डिवाइस का समय क्षेत्र IP से अनुमानित देश से मेल नहीं खाता — IP शायद VPN या प्रॉक्सी है। समय क्षेत्र पर भरोसा करें।</translation>
    </message>
    <message id="visitor.location.timeZoneConflict">
        <source>The visitor&apos;s browser time zone doesn&apos;t match the country guessed from their IP — the IP is most likely a VPN or proxy. Trust the time zone.</source>
        <extracomment>Visitor profile warning shown when the browser-reported time zone contradicts the IP-based country</extracomment>
        <translation>विज़िटर के ब्राउज़र का समय क्षेत्र IP से अनुमानित देश से मेल नहीं खाता — IP शायद VPN या प्रॉक्सी है। समय क्षेत्र पर भरोसा करें।</translation>
    </message>
    <message id="visitor.location.ipApproximate">
        <source>Location is estimated from the IP address — the visitor may be using a VPN or proxy. Treat it as approximate.</source>
        <extracomment>Visitor profile note under country/city: IP-based location may be wrong</extracomment>
        <translation>स्थान IP पते से अनुमानित है — विज़िटर शायद VPN या प्रॉक्सी इस्तेमाल कर रहा है। इसे अनुमानित मानें।</translation>
    </message>
    <message id="visitor.section.custom">
        <source>Custom attributes</source>
        <extracomment>Visitor profile section: key/value attributes the customer&apos;s app sent about this visitor</extracomment>
        <translation>कस्टम गुण</translation>
    </message>
    <message id="visitor.section.timestamps">
        <source>Timestamps</source>
        <extracomment>Visitor profile section: first seen / last seen times</extracomment>
        <translation>समय</translation>
    </message>
    <message id="visitor.section.history">
        <source>Chat history</source>
        <extracomment>Visitor profile section: this visitor&apos;s other conversations</extracomment>
        <translation>चैट इतिहास</translation>
    </message>
    <message id="visitor.anonymous">
        <source>Anonymous visitor</source>
        <extracomment>Visitor profile name when the visitor has no name or email</extracomment>
        <translation>गुमनाम विज़िटर</translation>
    </message>
    <message id="visitor.online">
        <source>Online</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>ऑनलाइन</translation>
    </message>
    <message id="visitor.presence.away">
        <source>Away (last seen %1)</source>
        <extracomment>Visitor presence: disconnected within the last 15 minutes. %1 = date and time</extracomment>
        <translation>दूर (आख़िरी बार %1)</translation>
    </message>
    <message id="visitor.presence.offlineLast">
        <source>Offline (last seen %1)</source>
        <extracomment>Visitor presence: offline for a while. %1 = date and time</extracomment>
        <translation>ऑफ़लाइन (आख़िरी बार %1)</translation>
    </message>
    <message id="visitor.offline">
        <source>Offline</source>
        <extracomment>Visitor presence in the profile header</extracomment>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message id="appearance.system">
        <source>System</source>
        <extracomment>Appearance option: follow the desktop&apos;s light/dark setting</extracomment>
        <translation>सिस्टम</translation>
    </message>
    <message id="appearance.light">
        <source>Light</source>
        <extracomment>Appearance option</extracomment>
        <translation>लाइट</translation>
    </message>
    <message id="appearance.dark">
        <source>Dark</source>
        <extracomment>Appearance option</extracomment>
        <translation>डार्क</translation>
    </message>
    <message id="language.system">
        <source>System</source>
        <extracomment>Language option: follow the device&apos;s language setting</extracomment>
        <translation>सिस्टम</translation>
    </message>
    <message id="auth.workspaces.signOutAll.message">
        <source>You’ll be signed out of every workspace on this device, and it will stop receiving their notifications.</source>
        <extracomment>Sign-out confirmation when several workspaces are signed in</extracomment>
        <translation>आप इस डिवाइस के हर वर्कस्पेस से साइन आउट हो जाएँगे, और इस पर उनकी सूचनाएँ आना बंद हो जाएँगी।</translation>
    </message>
    <message id="This device will stop receiving notifications for this account.">
        <source>This device will stop receiving notifications for this account.</source>
        <translation>यह डिवाइस इस खाते की सूचनाएँ पाना बंद कर देगा।</translation>
    </message>
    <message id="attachments.tray.remove">
        <source>Remove %1</source>
        <extracomment>Spoken name of the button that takes an attachment out of the reply. %1 = file name</extracomment>
        <translation>%1 हटाएँ</translation>
    </message>
    <message id="common.loading">
        <source>Loading…</source>
        <extracomment>Generic loading placeholder</extracomment>
        <translation>लोड हो रहा है…</translation>
    </message>
    <message id="attachments.tray.ready">
        <source>✓ Ready</source>
        <extracomment>Status line of an attachment that is uploaded and will go with the reply</extracomment>
        <translation>✓ तैयार</translation>
    </message>
    <message id="attachments.tray.retry">
        <source>Retry</source>
        <extracomment>Button under an attachment whose upload failed</extracomment>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="composer.attach.menu">
        <source>Add attachment</source>
        <extracomment>Spoken name of the paperclip menu in the composer</extracomment>
        <translation>अटैचमेंट जोड़ें</translation>
    </message>
    <message id="composer.attach.file">
        <source>Choose File</source>
        <extracomment>Attachment source menu item: pick any file</extracomment>
        <translation>फ़ाइल चुनें</translation>
    </message>
    <message id="composer.attach.photoUnreadable">
        <source>Couldn’t read this image from your photo library.</source>
        <extracomment>Selected photo could not be loaded</extracomment>
        <translation>आपकी फ़ोटो लाइब्रेरी से यह तस्वीर पढ़ी नहीं जा सकी।</translation>
    </message>
    <message id="composer.attach.photoUnsupported">
        <source>That file doesn’t look like an image the server accepts.</source>
        <extracomment>Selected photo is in an unsupported format</extracomment>
        <translation>यह फ़ाइल ऐसी तस्वीर नहीं लगती जिसे सर्वर स्वीकार करता है।</translation>
    </message>
    <message id="composer.attach.partiallyAddedImages">
        <source>Only the first %1 of %2 images were added — a message can carry at most %3 files.</source>
        <extracomment>First %1 = images added, second %2 = images selected, third %3 = per-message maximum</extracomment>
        <translation>%2 में से केवल पहली %1 तस्वीरें जोड़ी गईं — एक संदेश में अधिकतम %3 फ़ाइलें हो सकती हैं।</translation>
    </message>
    <message id="composer.attach.cameraFailed">
        <source>Couldn’t use that photo or video. Please try again.</source>
        <extracomment>Captured photo/video could not be processed</extracomment>
        <translation>यह फ़ोटो या वीडियो इस्तेमाल नहीं हो सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="composer.attach.uploadRejectedAccount">
        <source>The server didn’t accept this account for file uploads. You’re still signed in — please report this to your technical team.</source>
        <extracomment>Upload endpoint rejected the agent token (401) although the session is valid</extracomment>
        <translation>सर्वर ने फ़ाइल अपलोड के लिए इस खाते को स्वीकार नहीं किया। आप अब भी साइन इन हैं — कृपया इसकी सूचना अपनी तकनीकी टीम को दें।</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Title of the sheet with a conversation&apos;s satisfaction rating</extracomment>
        <translation>रेटिंग</translation>
    </message>
    <message id="conversation.rename.title">
        <source>Rename conversation</source>
        <extracomment>Title of the rename conversation sheet</extracomment>
        <translation>बातचीत का नाम बदलें</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <extracomment>Generic save button</extracomment>
        <translation>सेव करें</translation>
    </message>
    <message id="conversation.rename.fieldHeader">
        <source>Title</source>
        <extracomment>Header above the conversation title field</extracomment>
        <translation>शीर्षक</translation>
    </message>
    <message id="conversation.rename.hint">
        <source>Your whole team sees this title. Leave it empty to show the visitor&apos;s name again.</source>
        <extracomment>Footer explaining the conversation title</extracomment>
        <translation>आपकी पूरी टीम यह शीर्षक देखती है। विज़िटर का नाम फिर से दिखाने के लिए इसे खाली छोड़ें।</translation>
    </message>
    <message id="conversation.rename.clear">
        <source>Clear title</source>
        <extracomment>Button that removes the custom conversation title</extracomment>
        <translation>शीर्षक हटाएँ</translation>
    </message>
    <message id="rating.badge.a11yUnknown">
        <source>Rating status %1.</source>
        <extracomment>VoiceOver label for an unknown rating status. %1 = raw status from the server</extracomment>
        <translation>रेटिंग की स्थिति %1।</translation>
    </message>
    <message id="rating.badge.a11yRequested">
        <source>Rating card sent, waiting for the visitor.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>रेटिंग कार्ड भेजा गया, विज़िटर का इंतज़ार है।</translation>
    </message>
    <message id="rating.badge.a11yRatedScore">
        <source>Rated %1 out of 5. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge. %1 = score 1-5</extracomment>
        <translation>5 में से %1 रेटिंग मिली। रेटिंग का विवरण दिखाएँ।</translation>
    </message>
    <message id="rating.badge.a11yRated">
        <source>Rated. Show rating details.</source>
        <extracomment>Screen-reader label of the rating badge when the score is unknown</extracomment>
        <translation>रेटिंग मिली। रेटिंग का विवरण दिखाएँ।</translation>
    </message>
    <message id="rating.badge.a11yEndedWithoutRating">
        <source>Visitor ended the conversation without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>विज़िटर ने रेटिंग दिए बिना बातचीत खत्म कर दी।</translation>
    </message>
    <message id="rating.badge.a11yDismissed">
        <source>Visitor chose to keep chatting without rating.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>विज़िटर ने रेटिंग दिए बिना चैट जारी रखना चुना।</translation>
    </message>
    <message id="rating.badge.a11yExpired">
        <source>Rating card expired.</source>
        <extracomment>Screen-reader label of the rating badge</extracomment>
        <translation>रेटिंग कार्ड की समय-सीमा खत्म हो गई।</translation>
    </message>
    <message id="Not rated">
        <source>Not rated</source>
        <extracomment>Rating status line title when the visitor gave no rating</extracomment>
        <translation>रेटिंग नहीं मिली</translation>
    </message>
    <message id="Rating status: %1">
        <source>Rating status: %1</source>
        <extracomment>Rating status the app does not know. %1 = raw status from the server</extracomment>
        <translation>रेटिंग की स्थिति: %1</translation>
    </message>
    <message id="Rating card sent">
        <source>Rating card sent</source>
        <extracomment>Rating status line title: the card was sent and is awaited</extracomment>
        <translation>रेटिंग कार्ड भेजा गया</translation>
    </message>
    <message id="Waiting for the visitor to respond.">
        <source>Waiting for the visitor to respond.</source>
        <extracomment>Detail under &quot;Rating card sent&quot;</extracomment>
        <translation>विज़िटर के जवाब का इंतज़ार है।</translation>
    </message>
    <message id="The visitor ended the conversation without rating it.">
        <source>The visitor ended the conversation without rating it.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor ended the chat</extracomment>
        <translation>विज़िटर ने रेटिंग दिए बिना बातचीत खत्म कर दी।</translation>
    </message>
    <message id="The visitor chose to keep chatting instead of rating.">
        <source>The visitor chose to keep chatting instead of rating.</source>
        <extracomment>Detail under &quot;Not rated&quot; when the visitor dismissed the card</extracomment>
        <translation>विज़िटर ने रेटिंग देने के बजाय चैट जारी रखना चुना।</translation>
    </message>
    <message id="Rating card expired">
        <source>Rating card expired</source>
        <extracomment>Rating status line title</extracomment>
        <translation>रेटिंग कार्ड की समय-सीमा खत्म</translation>
    </message>
    <message id="The visitor didn’t respond before the card expired.">
        <source>The visitor didn’t respond before the card expired.</source>
        <extracomment>Detail under &quot;Rating card expired&quot;</extracomment>
        <translation>कार्ड की समय-सीमा खत्म होने से पहले विज़िटर ने जवाब नहीं दिया।</translation>
    </message>
    <message id="%1 out of 5">
        <source>%1 out of 5</source>
        <extracomment>The visitor&apos;s score under the stars. %1 = score</extracomment>
        <translation>5 में से %1</translation>
    </message>
    <message id="%1 out of 5 stars">
        <source>%1 out of 5 stars</source>
        <extracomment>Screen-reader label of the star row. %1 = score</extracomment>
        <translation>5 में से %1 स्टार</translation>
    </message>
    <message id="Rated, but the score couldn’t be read.">
        <source>Rated, but the score couldn’t be read.</source>
        <extracomment>Shown instead of the stars when the score is missing</extracomment>
        <translation>रेटिंग मिली, पर स्कोर पढ़ा नहीं जा सका।</translation>
    </message>
    <message id="rating.sheet.ratedAgentFallback">
        <source>An agent</source>
        <extracomment>Rated party: an agent whose name is unknown</extracomment>
        <translation>एक एजेंट</translation>
    </message>
    <message id="message.sender.ai">
        <source>AI Assistant</source>
        <extracomment>Sender label on AI messages</extracomment>
        <translation>AI सहायक</translation>
    </message>
    <message id="rating.sheet.ratedNoOne">
        <source>No one (no agent handled it)</source>
        <extracomment>Rated party: nobody handled the conversation</extracomment>
        <translation>कोई नहीं (किसी एजेंट ने नहीं संभाला)</translation>
    </message>
    <message id="rating.sheet.sourceVisitor">
        <source>Visitor ended the chat</source>
        <extracomment>Rating source: the visitor ended the chat and rated</extracomment>
        <translation>विज़िटर ने चैट खत्म की</translation>
    </message>
    <message id="rating.sheet.sourceAgentCard">
        <source>Rating card sent by an agent</source>
        <extracomment>Rating source</extracomment>
        <translation>एजेंट का भेजा रेटिंग कार्ड</translation>
    </message>
    <message id="rating.sheet.sourceAutoCard">
        <source>Automatic rating card</source>
        <extracomment>Rating source</extracomment>
        <translation>स्वचालित रेटिंग कार्ड</translation>
    </message>
    <message id="Comment">
        <source>Comment</source>
        <extracomment>Label above the visitor&apos;s rating comment</extracomment>
        <translation>टिप्पणी</translation>
    </message>
    <message id="No comment left">
        <source>No comment left</source>
        <extracomment>The visitor left no comment with the rating</extracomment>
        <translation>कोई टिप्पणी नहीं छोड़ी</translation>
    </message>
    <message id="Rated">
        <source>Rated</source>
        <extracomment>Row title: who was rated (an agent, the AI, nobody)</extracomment>
        <translation>किसे रेटिंग मिली</translation>
    </message>
    <message id="Source">
        <source>Source</source>
        <extracomment>Row title: how the rating was asked for</extracomment>
        <translation>स्रोत</translation>
    </message>
    <message id="Requested">
        <source>Requested</source>
        <extracomment>Row title: when the rating was asked for</extracomment>
        <translation>अनुरोध किया</translation>
    </message>
    <message id="Responded">
        <source>Responded</source>
        <extracomment>Row title: when the visitor answered</extracomment>
        <translation>जवाब दिया</translation>
    </message>
    <message id="Times are shown in your local time zone.">
        <source>Times are shown in your local time zone.</source>
        <extracomment>Footer under the rating times</extracomment>
        <translation>समय आपके स्थानीय टाइम ज़ोन में दिखाया गया है।</translation>
    </message>
    <message id="conversation.rename.tooLong">
        <source>Titles can be up to %1 characters.</source>
        <extracomment>%1 = maximum title length</extracomment>
        <translation>शीर्षक में अधिकतम %1 वर्ण हो सकते हैं।</translation>
    </message>
    <message id="conversation.rename.updated">
        <source>Title updated.</source>
        <extracomment>Toast after renaming</extracomment>
        <translation>शीर्षक अपडेट हो गया।</translation>
    </message>
    <message id="conversation.rename.cleared">
        <source>Title cleared. Showing the visitor&apos;s name.</source>
        <extracomment>Toast after clearing the custom title</extracomment>
        <translation>शीर्षक हटा दिया गया। विज़िटर का नाम दिख रहा है।</translation>
    </message>
    <message id="auth.workspaces.add">
        <source>Add Workspace</source>
        <extracomment>Title of the sheet that signs in to one more workspace, and the Settings button that opens it</extracomment>
        <translation>वर्कस्पेस जोड़ें</translation>
    </message>
    <message id="auth.workspaces.addMessage">
        <source>Sign in to another workspace. You’ll stay signed in to the ones you already have.</source>
        <extracomment>Under the fields of the sheet that signs in to one more workspace</extracomment>
        <translation>किसी दूसरे वर्कस्पेस में साइन इन करें। आप पहले वाले वर्कस्पेस में साइन इन रहेंगे।</translation>
    </message>
    <message id="auth.workspaces.currentBadge">
        <source>Current</source>
        <extracomment>Screen-reader name of the check mark on the workspace in use</extracomment>
        <translation>वर्तमान</translation>
    </message>
    <message id="auth.workspaces.signOutOne.button">
        <source>Sign Out</source>
        <extracomment>Signs out of one workspace (asks first)</extracomment>
        <translation>साइन आउट करें</translation>
    </message>
    <message id="auth.server.remove">
        <source>Remove</source>
        <extracomment>Removes a connected domain (asks first)</extracomment>
        <translation>हटाएँ</translation>
    </message>
    <message id="auth.server.rename">
        <source>Rename</source>
        <extracomment>Renames a connected domain
----------
Title of the prompt that renames a connected domain</extracomment>
        <translation>नाम बदलें</translation>
    </message>
    <message id="auth.workspaces.signInAgain">
        <source>Sign In Again</source>
        <translation>फिर से साइन इन करें</translation>
    </message>
    <message id="auth.server.rename.save">
        <source>Save</source>
        <extracomment>Saves the new name of a connected domain</extracomment>
        <translation>सहेजें</translation>
    </message>
    <message id="composer.quickReplies.loading">
        <source>Loading quick replies…</source>
        <extracomment>Shown while quick replies are loading</extracomment>
        <translation>त्वरित जवाब लोड हो रहे हैं…</translation>
    </message>
    <message id="composer.quickReplies.emptyTitle">
        <source>No quick replies yet</source>
        <extracomment>Empty state title: the workspace has no quick replies</extracomment>
        <translation>अभी कोई त्वरित जवाब नहीं</translation>
    </message>
    <message id="composer.quickReplies.emptyMessage">
        <source>Ask your workspace admin to add quick replies.</source>
        <extracomment>Empty state message for quick replies. Do not mention the web dashboard.</extracomment>
        <translation>अपने वर्कस्पेस एडमिन से त्वरित जवाब जोड़ने को कहें।</translation>
    </message>
    <message id="composer.quickReplies.loadFailed">
        <source>Couldn’t load quick replies.</source>
        <extracomment>Quick replies failed to load</extracomment>
        <translation>त्वरित जवाब लोड नहीं हो सके।</translation>
    </message>
    <message id="composer.quickReplies.inlineHeader">
        <source>Quick replies — click to insert</source>
        <extracomment>Header above inline quick reply suggestions while typing /shortcut</extracomment>
        <translation>त्वरित जवाब — जोड़ने के लिए क्लिक करें</translation>
    </message>
    <message id="composer.quickReplies.title">
        <source>Quick replies</source>
        <extracomment>Title of the quick replies picker sheet</extracomment>
        <translation>त्वरित जवाब</translation>
    </message>
    <message id="composer.quickReplies.searchPrompt">
        <source>Search shortcut, title or text</source>
        <extracomment>Search field placeholder in the quick replies picker</extracomment>
        <translation>शॉर्टकट, शीर्षक या टेक्स्ट खोजें</translation>
    </message>
    <message id="composer.internalNote.toggleHint">
        <source>When on, what you send is only visible to your team.</source>
        <extracomment>Hint of the internal note switch in the composer</extracomment>
        <translation>चालू होने पर, आप जो भेजते हैं वह केवल आपकी टीम को दिखता है।</translation>
    </message>
    <message id="composer.quickReplies.button">
        <source>Quick replies</source>
        <extracomment>Composer button that opens the quick replies (canned responses) picker</extracomment>
        <translation>त्वरित जवाब</translation>
    </message>
    <message id="auth.workspaces.footer">
        <source>Click a workspace to switch. You stay signed in to all of them.</source>
        <extracomment>Footer of the signed-in workspaces in Settings</extracomment>
        <translation>बदलने के लिए किसी वर्कस्पेस पर क्लिक करें। आप सभी में साइन इन रहते हैं।</translation>
    </message>
    <message id="auth.server.list.header">
        <source>Connected Domains</source>
        <extracomment>Header of the domains connected on this device, in Settings</extracomment>
        <translation>कनेक्ट किए गए डोमेन</translation>
    </message>
    <message id="auth.server.list.footer">
        <source>Domains you’ve connected on this device. Click one to rename it, or right-click it to remove it.</source>
        <extracomment>Footer of the connected domains in Settings; use your language&apos;s words for click and right-click</extracomment>
        <translation>इस डिवाइस पर आपके कनेक्ट किए गए डोमेन। नाम बदलने के लिए क्लिक करें, या हटाने के लिए राइट-क्लिक करें।</translation>
    </message>
    <message id="auth.workspaces.switchFailed">
        <source>Couldn’t switch workspaces. Please try again.</source>
        <extracomment>Alert after a switch to another workspace failed</extracomment>
        <translation>वर्कस्पेस नहीं बदल सके। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="auth.workspaces.signOutOne.message">
        <source>This device will stop receiving notifications from this workspace. Your other workspaces stay signed in.</source>
        <extracomment>Message of the confirmation before signing out of one workspace</extracomment>
        <translation>इस डिवाइस पर इस वर्कस्पेस की सूचनाएँ आनी बंद हो जाएँगी। आपके बाकी वर्कस्पेस साइन इन रहेंगे।</translation>
    </message>
    <message id="auth.server.rename.message">
        <source>The name is only shown on this device.</source>
        <extracomment>Message of the prompt that renames a connected domain</extracomment>
        <translation>यह नाम सिर्फ़ इसी डिवाइस पर दिखता है।</translation>
    </message>
    <message id="auth.server.remove.message">
        <source>You can connect it again at any time.</source>
        <extracomment>Message of the confirmation before removing a connected domain</extracomment>
        <translation>आप इसे कभी भी फिर से कनेक्ट कर सकते हैं।</translation>
    </message>
    <message id="auth.server.inUse.message">
        <source>You’re still signed in to a workspace on this domain. Sign out of it in the list above first, then remove
</source>
        <extracomment>Why a connected domain cannot be removed yet</extracomment>
        <translation>आप अभी भी इस डोमेन के किसी वर्कस्पेस में साइन इन हैं। पहले ऊपर की सूची में उससे साइन आउट करें, फिर डोमेन हटाएँ।</translation>
    </message>
    <message id="composer.reply.quoteDroppedInternal">
        <source>Internal notes can only be quoted in another internal note, so the quote was removed.</source>
        <extracomment>Notice: switching from internal note to a public reply removed the quote of an internal note</extracomment>
        <translation>आंतरिक नोट केवल दूसरे आंतरिक नोट में उद्धृत किए जा सकते हैं, इसलिए उद्धरण हटा दिया गया।</translation>
    </message>
    <message id="composer.reply.quotedGone">
        <source>The message you were replying to is no longer here, so the reply won’t quote it.</source>
        <extracomment>Notice: the quoted message was deleted before sending</extracomment>
        <translation>जिस संदेश का आप जवाब दे रहे थे वह अब यहाँ नहीं है, इसलिए जवाब उसे उद्धृत नहीं करेगा।</translation>
    </message>
    <message id="composer.menu.cut">
        <source>Cut</source>
        <extracomment>Composer text field menu: cut the selected text</extracomment>
        <translation>काटें</translation>
    </message>
    <message id="composer.menu.copy">
        <source>Copy</source>
        <extracomment>Composer text field menu: copy the selected text</extracomment>
        <translation>कॉपी करें</translation>
    </message>
    <message id="composer.menu.paste">
        <source>Paste</source>
        <extracomment>Composer text field menu: paste text, or attach pasted images</extracomment>
        <translation>चिपकाएँ</translation>
    </message>
    <message id="composer.menu.selectAll">
        <source>Select All</source>
        <extracomment>Composer text field menu: select the whole text</extracomment>
        <translation>सब चुनें</translation>
    </message>
    <message id="Insert emoji">
        <source>Insert emoji</source>
        <translation>इमोजी डालें</translation>
    </message>
    <message id="Search emoji">
        <source>Search emoji</source>
        <translation>इमोजी खोजें</translation>
    </message>
    <message id="Clear search">
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
    <message id="composer.attach.pasteUnreadable">
        <source>Couldn’t read the pasted image. Try copying it again.</source>
        <extracomment>An image pasted into the composer could not be read</extracomment>
        <translation>चिपकाई गई छवि पढ़ी नहीं जा सकी। उसे फिर से कॉपी करें।</translation>
    </message>
    <message id="composer.attach.pastedImage">
        <source>Pasted image</source>
        <extracomment>Placeholder name of an image pasted into the composer, shown until it is ready</extracomment>
        <translation>चिपकाई गई छवि</translation>
    </message>
    <message id="No emoji matches “%1”">
        <source>No emoji matches “%1”</source>
        <extracomment>Shown in the emoji picker when the search finds nothing. %1 = the search text as typed</extracomment>
        <translation>“%1” से कोई इमोजी मेल नहीं खाता</translation>
    </message>
    <message id="emoji.category.smileys">
        <source>Smileys</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>स्माइली</translation>
    </message>
    <message id="emoji.category.gestures">
        <source>Gestures</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>इशारे</translation>
    </message>
    <message id="emoji.category.hearts">
        <source>Hearts</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>दिल</translation>
    </message>
    <message id="emoji.category.objects">
        <source>Things</source>
        <extracomment>Emoji picker category (objects)</extracomment>
        <translation>चीज़ें</translation>
    </message>
    <message id="emoji.category.symbols">
        <source>Symbols</source>
        <extracomment>Emoji picker category</extracomment>
        <translation>चिह्न</translation>
    </message>
    <message id="media.external.openTitle">
        <source>Open in Browser?</source>
        <extracomment>Confirmation title before opening an external attachment</extracomment>
        <translation>ब्राउज़र में खोलें?</translation>
    </message>
    <message id="media.external.openConfirm">
        <source>Open</source>
        <extracomment>Confirm button: open the external file</extracomment>
        <translation>खोलें</translation>
    </message>
    <message id="This image couldn’t be loaded.">
        <source>This image couldn’t be loaded.</source>
        <extracomment>The image viewer could not load the image</extracomment>
        <translation>यह इमेज लोड नहीं हो सकी।</translation>
    </message>
    <message id="media.attachment">
        <source>Attachment</source>
        <extracomment>Fallback name of an attachment without a file name</extracomment>
        <translation>अटैचमेंट</translation>
    </message>
    <message id="media.external.tapToLoad">
        <source>External file · Click to load</source>
        <extracomment>Placeholder for an attachment hosted outside the workspace storage</extracomment>
        <translation>बाहरी फ़ाइल · लोड करने के लिए क्लिक करें</translation>
    </message>
    <message id="media.external.source">
        <source>From %1</source>
        <extracomment>Second line on an external attachment card. %1 = host name</extracomment>
        <translation>%1 से</translation>
    </message>
    <message id="media.external.a11y">
        <source>External file %1 from %2. Click to load.</source>
        <extracomment>Screen-reader label of an external attachment card. %1 = file name, %2 = host name</extracomment>
        <translation>%2 से बाहरी फ़ाइल %1। लोड करने के लिए क्लिक करें।</translation>
    </message>
    <message id="media.external.openMessage">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only open it if you trust this site.</source>
        <extracomment>Confirmation message before opening an external attachment. %1 = full host name</extracomment>
        <translation>यह फ़ाइल %1 पर होस्ट है, जो आपके वर्कस्पेस के फ़ाइल स्टोरेज से बाहर है। इसे तभी खोलें जब आपको इस साइट पर भरोसा हो।</translation>
    </message>
    <message id="Image attachment %1. Click to view full screen.">
        <source>Image attachment %1. Click to view full screen.</source>
        <extracomment>Screen-reader label of an image in a message. %1 = file name</extracomment>
        <translation>इमेज अटैचमेंट %1। पूरी स्क्रीन पर देखने के लिए क्लिक करें।</translation>
    </message>
    <message id="message.attachment.broken">
        <source>This attachment&apos;s link is broken.</source>
        <extracomment>Attachment URL is missing or invalid</extracomment>
        <translation>इस अटैचमेंट का लिंक टूटा हुआ है।</translation>
    </message>
    <message id="message.file.downloading">
        <source>Downloading…</source>
        <extracomment>File attachment is downloading</extracomment>
        <translation>डाउनलोड हो रहा है…</translation>
    </message>
    <message id="message.file.downloadFailed">
        <source>Couldn&apos;t download. Click to retry.</source>
        <extracomment>File attachment download failed</extracomment>
        <translation>डाउनलोड नहीं हो सका। फिर से कोशिश करने के लिए क्लिक करें।</translation>
    </message>
    <message id="message.file.noApplication">
        <source>No application opens this kind of file. It is shown in its folder.</source>
        <extracomment>File attachment downloaded, but no application on the computer opens it; its folder was shown</extracomment>
        <translation>कोई भी ऐप्लिकेशन इस प्रकार की फ़ाइल नहीं खोलता। इसे इसके फ़ोल्डर में दिखाया गया है।</translation>
    </message>
    <message id="message.file.tapToOpen">
        <source>Click to open</source>
        <extracomment>Subtitle on a file attachment card</extracomment>
        <translation>खोलने के लिए क्लिक करें</translation>
    </message>
    <message id="auth.workspaces.signOutFailed">
        <source>Couldn’t sign out of %1. Please try again.</source>
        <extracomment>Alert after signing out of one workspace failed; it stays signed in. %1 is the workspace</extracomment>
        <translation>%1 से साइन आउट नहीं कर सके। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="composer.attach.pictures">
        <source>Pictures</source>
        <extracomment>Attachment source menu item: pick pictures from the computer&apos;s Pictures folder (use the desktop&apos;s own name of that folder)</extracomment>
        <translation>चित्र</translation>
    </message>
    <message id="attachments.tray.starting">
        <source>Starting…</source>
        <extracomment>Status line of an attachment whose upload waits for the server before any bytes move</extracomment>
        <translation>शुरू हो रहा है…</translation>
    </message>
    <message id="attachments.tray.finishing">
        <source>Finishing…</source>
        <extracomment>Status line of an attachment whose bytes are stored, while the server confirms the upload</extracomment>
        <translation>पूरा हो रहा है…</translation>
    </message>
    <message id="attachments.tray.retryUpload">
        <source>Retry uploading %1</source>
        <extracomment>Spoken name of the Retry button of a failed attachment. %1 = file name</extracomment>
        <translation>%1 को फिर से अपलोड करें</translation>
    </message>
    <message id="composer.attach.notReady">
        <source>The reply can go once every attachment is ready. Remove any that failed.</source>
        <extracomment>Notice when Return is pressed while an attachment is still uploading or failed</extracomment>
        <translation>सभी अटैचमेंट तैयार होने पर ही जवाब भेजा जा सकता है। जो विफल हुए हैं उन्हें हटा दें।</translation>
    </message>
    <message id="composer.quickReplies.rateLimited">
        <source>The server is getting too many requests. %1</source>
        <extracomment>Quick replies could not load: the server asked for fewer requests (429). %1 = sentence saying how long to wait, counting down; empty once the wait is over</extracomment>
        <translation>सर्वर को बहुत अधिक अनुरोध मिल रहे हैं। %1</translation>
    </message>
    <message id="visitor.section.rating">
        <source>This conversation&apos;s rating</source>
        <extracomment>Visitor profile section: the satisfaction rating of the current conversation</extracomment>
        <translation>इस बातचीत की रेटिंग</translation>
    </message>
    <message id="settings.notifications.footer">
        <source>Choose which conversations send a push notification to the devices signed in to this account. While this program is open, this computer shows them too, for the workspace you’re in.</source>
        <extracomment>Footer of the Notifications link in Settings. The settings belong to the account; while it runs, this desktop program also shows them as desktop notifications, for the active workspace only.</extracomment>
        <translation>चुनें कि कौन-सी बातचीत इस खाते में साइन इन डिवाइसों पर पुश सूचना भेजे। जब तक यह प्रोग्राम खुला है, यह कंप्यूटर भी उन्हें दिखाता है, उस वर्कस्पेस के लिए जिसमें आप हैं।</translation>
    </message>
    <message id="settings.timePicker.hours">
        <source>%1, hours</source>
        <extracomment>Screen reader: the hour field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1, घंटे</translation>
    </message>
    <message id="settings.timePicker.minutes">
        <source>%1, minutes</source>
        <extracomment>Screen reader: the minute field of a time of day; %1 = the time&apos;s label, such as &quot;From&quot;</extracomment>
        <translation>%1, मिनट</translation>
    </message>
    <message id="error.notOnThisServer">
        <source>This feature isn’t available on this server.</source>
        <extracomment>404 without the server&apos;s error body: the server does not offer what was asked for</extracomment>
        <translation>यह सुविधा इस सर्वर पर उपलब्ध नहीं है।</translation>
    </message>
    <message id="conversation.header.hintSentences">
        <source>%1. %2</source>
        <extracomment>Screen-reader hint on the conversation header in two sentences: %1 = &quot;Shows visitor details&quot;, %2 = a sentence on who handles the conversation. End %1 as a sentence the way your language does.</extracomment>
        <translation>%1। %2</translation>
    </message>
    <message id="composer.reply.mayHaveBeenSent">
        <source>The connection was lost while your reply was being sent, so it may have gone out. Your text stays here until it shows up in the conversation; check before you send it again.</source>
        <extracomment>Alert when the connection dropped after a reply went out, so the server may have it</extracomment>
        <translation>आपका जवाब भेजते समय कनेक्शन टूट गया, इसलिए हो सकता है कि वह भेजा जा चुका हो। जब तक वह बातचीत में नहीं दिखता, आपका टेक्स्ट यहीं रहेगा; दोबारा भेजने से पहले जाँच लें।</translation>
    </message>
    <message id="composer.reply.confirmedSent">
        <source>Your reply was sent.</source>
        <extracomment>Toast when a reply whose answer was lost shows up in the conversation after all</extracomment>
        <translation>आपका जवाब भेज दिया गया।</translation>
    </message>
    <message id="mac.attachment.external.title">
        <source>Download External File?</source>
        <extracomment>Save As: confirmation title before downloading a file hosted outside the workspace</extracomment>
        <translation>बाहरी फ़ाइल डाउनलोड करें?</translation>
    </message>
    <message id="mac.attachment.external.confirm">
        <source>Download</source>
        <extracomment>Save As: confirm downloading the external file</extracomment>
        <translation>डाउनलोड करें</translation>
    </message>
    <message id="mac.attachment.saveAs">
        <source>Save As…</source>
        <extracomment>Message context menu item: download the file attachment and save a copy where the agent chooses</extracomment>
        <translation>इस रूप में सहेजें…</translation>
    </message>
    <message id="mac.attachment.external.message">
        <source>This file is hosted on %1, outside your workspace’s file storage. Only download it if you trust this site.</source>
        <extracomment>Save As: confirmation message before downloading a file hosted outside the workspace. %1 = host name</extracomment>
        <translation>यह फ़ाइल %1 पर होस्ट है, जो आपके वर्कस्पेस के फ़ाइल स्टोरेज से बाहर है। इसे तभी डाउनलोड करें जब आपको इस साइट पर भरोसा हो।</translation>
    </message>
    <message id="mac.attachment.saveFailed">
        <source>Couldn’t download this file. Check your connection and try again.</source>
        <extracomment>Save As: alert after the file could not be downloaded</extracomment>
        <translation>यह फ़ाइल डाउनलोड नहीं हो सकी। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.">
        <source>Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.</source>
        <translation>खाता हटाने से आप हर जगह से साइन आउट हो जाते हैं और आपका नाम व ईमेल पता स्थायी रूप से मिट जाता है। आपके भेजे गए जवाब बिना आपके नाम के वर्कस्पेस के बातचीत इतिहास में रहते हैं।</translation>
    </message>
    <message id="Delete Account">
        <source>Delete Account</source>
        <extracomment>Destructive button that deletes the account</extracomment>
        <translation>खाता हटाएँ</translation>
    </message>
    <message id="Include the version number when you report a problem — it is the only way to tell which build you are running.">
        <source>Include the version number when you report a problem — it is the only way to tell which build you are running.</source>
        <translation>समस्या की रिपोर्ट करते समय वर्शन नंबर शामिल करें — यही पता करने का एकमात्र तरीका है कि आप कौन-सा बिल्ड चला रहे हैं।</translation>
    </message>
    <message id="Provided by">
        <source>Provided by</source>
        <translation>प्रदाता</translation>
    </message>
    <message id="You are signed out on every device, and you can’t sign in again.">
        <source>You are signed out on every device, and you can’t sign in again.</source>
        <translation>आप हर डिवाइस से साइन आउट हो जाते हैं, और फिर से साइन इन नहीं कर सकते।</translation>
    </message>
    <message id="Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.">
        <source>Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected.</source>
        <translation>आपका नाम, ईमेल पता और प्रोफ़ाइल फ़ोटो मिटा दिए जाते हैं। पासवर्ड और Google साइन-इन डिस्कनेक्ट हो जाते हैं।</translation>
    </message>
    <message id="Conversations still open and assigned to you go back to the team, so no customer is left waiting.">
        <source>Conversations still open and assigned to you go back to the team, so no customer is left waiting.</source>
        <translation>आपको सौंपी गई खुली बातचीत टीम को वापस चली जाती हैं, ताकि कोई ग्राहक इंतज़ार में न रहे।</translation>
    </message>
    <message id="Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.">
        <source>Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email.</source>
        <translation>आपके भेजे गए जवाब वर्कस्पेस के बातचीत इतिहास में रहते हैं, और ऑडिट रिकॉर्ड रखे जाते हैं — उनमें अब आपका नाम या ईमेल नहीं दिखता।</translation>
    </message>
    <message id="This can’t be undone. Your administrator can’t restore the account.">
        <source>This can’t be undone. Your administrator can’t restore the account.</source>
        <translation>इसे पूर्ववत नहीं किया जा सकता। आपका एडमिनिस्ट्रेटर खाता बहाल नहीं कर सकता।</translation>
    </message>
    <message id="Resend code">
        <source>Resend code</source>
        <translation>कोड फिर से भेजें</translation>
    </message>
    <message id="You will be asked to confirm it’s you before anything is deleted.">
        <source>You will be asked to confirm it’s you before anything is deleted.</source>
        <translation>कुछ भी हटाने से पहले आपसे पुष्टि करने को कहा जाएगा कि यह आप ही हैं।</translation>
    </message>
    <message id="What happens">
        <source>What happens</source>
        <translation>क्या होता है</translation>
    </message>
    <message id="deleteAccount.intro.ownerNote">
        <source>If you own this workspace, the next step shows what happens to it before anything is deleted.</source>
        <extracomment>Bullet on the first Delete Account screen, shown to everyone</extracomment>
        <translation>अगर आप इस वर्कस्पेस के मालिक हैं, तो अगला चरण कुछ भी हटाने से पहले बताता है कि इसका क्या होगा।</translation>
    </message>
    <message id="Continue">
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message id="deleteAccount.owner.choose.header">
        <source>Choose the New Owner</source>
        <translation>नया मालिक चुनें</translation>
    </message>
    <message id="deleteAccount.owner.choose.footer">
        <source>Only admins and agents can become the owner.</source>
        <translation>केवल एडमिन और एजेंट ही मालिक बन सकते हैं।</translation>
    </message>
    <message id="deleteAccount.owner.transfer.header">
        <source>New Owner</source>
        <translation>नया मालिक</translation>
    </message>
    <message id="deleteAccount.owner.transfer.change">
        <source>Choose Someone Else</source>
        <translation>किसी और को चुनें</translation>
    </message>
    <message id="deleteAccount.owner.workspace.header">
        <source>Your Workspace Will Be Deleted Too</source>
        <translation>आपका वर्कस्पेस भी हटा दिया जाएगा</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletData">
        <source>Conversations, contacts, inboxes, quick replies, knowledge, and settings are permanently deleted.</source>
        <translation>बातचीत, संपर्क, इनबॉक्स, क्विक रिप्लाई, नॉलेज और सेटिंग्स स्थायी रूप से हटा दी जाती हैं।</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletWidget">
        <source>Chat widgets and integrations connected to this workspace stop working.</source>
        <translation>इस वर्कस्पेस से जुड़े चैट विजेट और इंटीग्रेशन काम करना बंद कर देते हैं।</translation>
    </message>
    <message id="deleteAccount.owner.workspace.bulletUndo">
        <source>This can’t be undone, and we can’t restore the workspace.</source>
        <translation>इसे पूर्ववत नहीं किया जा सकता, और हम वर्कस्पेस बहाल नहीं कर सकते।</translation>
    </message>
    <message id="Confirm it’s you">
        <source>Confirm it’s you</source>
        <translation>पुष्टि करें कि यह आप हैं</translation>
    </message>
    <message id="Current password">
        <source>Current password</source>
        <translation>मौजूदा पासवर्ड</translation>
    </message>
    <message id="6-digit code">
        <source>6-digit code</source>
        <translation>6 अंकों का कोड</translation>
    </message>
    <message id="Resend code in %1s">
        <source>Resend code in %1s</source>
        <translation>%1 सेकंड में कोड फिर से भेजें</translation>
    </message>
    <message id="Can’t delete this account">
        <source>Can’t delete this account</source>
        <translation>यह खाता नहीं हटाया जा सकता</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertTitle">
        <source>Delete your account and workspace?</source>
        <extracomment>Final confirmation title for a sole workspace owner</extracomment>
        <translation>अपना खाता और वर्कस्पेस हटाएँ?</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertTitle">
        <source>Hand over the workspace and delete your account?</source>
        <extracomment>Final confirmation title for a workspace owner who hands over ownership</extracomment>
        <translation>वर्कस्पेस सौंपकर अपना खाता हटाएँ?</translation>
    </message>
    <message id="Delete your account?">
        <source>Delete your account?</source>
        <extracomment>Final confirmation title for account deletion</extracomment>
        <translation>अपना खाता हटाएँ?</translation>
    </message>
    <message id="deleteAccount.owner.transfer.alertMessage">
        <source>%1 becomes the owner. You will be signed out everywhere and won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = new owner&apos;s name</extracomment>
        <translation>%1 मालिक बन जाएँगे। आप हर जगह से साइन आउट हो जाएँगे और फिर से साइन इन नहीं कर पाएँगे। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="deleteAccount.owner.workspace.alertMessage">
        <source>“%1” and everything in it will be permanently deleted, and you won’t be able to sign in again. This can’t be undone.</source>
        <extracomment>Final confirmation message. %1 = workspace name</extracomment>
        <translation>“%1” और उसमें मौजूद सब कुछ स्थायी रूप से हटा दिया जाएगा, और आप फिर से साइन इन नहीं कर पाएँगे। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.">
        <source>This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.</source>
        <extracomment>Final confirmation message for account deletion</extracomment>
        <translation>इसे पूर्ववत नहीं किया जा सकता। आप हर जगह से साइन आउट हो जाएँगे और फिर से साइन इन नहीं कर पाएँगे।</translation>
    </message>
    <message id="deleteAccount.owner.workspace.button">
        <source>Delete Account and Workspace</source>
        <extracomment>Destructive button for a sole workspace owner</extracomment>
        <translation>खाता और वर्कस्पेस हटाएँ</translation>
    </message>
    <message id="deleteAccount.footer.password">
        <source>Your password confirms that it’s you — not just someone holding this phone.</source>
        <extracomment>Footer under the password field in account deletion</extracomment>
        <translation>आपका पासवर्ड पुष्टि करता है कि यह आप ही हैं — न कि कोई और जिसके हाथ में यह डिवाइस है।</translation>
    </message>
    <message id="deleteAccount.footer.codeSentTo">
        <source>Your account has no password, so we emailed a confirmation code to %1.</source>
        <extracomment>Footer in account deletion. %1 = masked email address</extracomment>
        <translation>आपके खाते का कोई पासवर्ड नहीं है, इसलिए हमने %1 पर एक पुष्टि कोड ईमेल किया है।</translation>
    </message>
    <message id="deleteAccount.footer.codeSent">
        <source>Your account has no password, so we emailed a confirmation code.</source>
        <extracomment>Footer in account deletion when the address is unknown</extracomment>
        <translation>आपके खाते का कोई पासवर्ड नहीं है, इसलिए हमने एक पुष्टि कोड ईमेल किया है।</translation>
    </message>
    <message id="deleteAccount.footer.expires">
        <source> It expires in %1 minutes.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it. %1 = minutes</extracomment>
        <translation> यह %1 मिनट में समाप्त हो जाएगा।</translation>
    </message>
    <message id="deleteAccount.footer.reused">
        <source> A code was sent moments ago — use that one, it is still valid.</source>
        <extracomment>Appended sentence. English keeps the leading space; languages without spaces between sentences drop it.</extracomment>
        <translation> अभी-अभी एक कोड भेजा गया था — वही इस्तेमाल करें, वह अभी भी मान्य है।</translation>
    </message>
    <message id="deleteAccount.owner.choose.explanation">
        <source>You own “%1”. Before your account is deleted, ownership passes to the teammate you choose. They get full control of the workspace, and everything in it stays as it is.</source>
        <extracomment>Explanation above the list of possible new owners. %1 = workspace name</extracomment>
        <translation>आप “%1” के मालिक हैं। आपका खाता हटाने से पहले स्वामित्व आपके चुने हुए साथी को मिल जाता है। उन्हें वर्कस्पेस पर पूरा नियंत्रण मिलेगा, और उसमें सब कुछ जैसा है वैसा ही रहेगा।</translation>
    </message>
    <message id="deleteAccount.owner.transfer.bullet">
        <source>%1 becomes the owner of “%2”. Everything else in the workspace stays as it is.</source>
        <extracomment>%1 = new owner&apos;s name, %2 = workspace name</extracomment>
        <translation>%1 “%2” के मालिक बन जाएँगे। वर्कस्पेस में बाकी सब कुछ जैसा है वैसा ही रहेगा।</translation>
    </message>
    <message id="deleteAccount.owner.workspace.explanation">
        <source>You’re the only member of “%1”, so deleting your account also permanently deletes the workspace and everything in it. No one else loses access.</source>
        <extracomment>%1 = workspace name</extracomment>
        <translation>आप “%1” के एकमात्र सदस्य हैं, इसलिए अपना खाता हटाने से वर्कस्पेस और उसमें मौजूद सब कुछ भी स्थायी रूप से हट जाएगा। किसी और की पहुँच नहीं जाती।</translation>
    </message>
    <message id="deleteAccount.role.admin">
        <source>Admin</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>एडमिन</translation>
    </message>
    <message id="deleteAccount.role.agent">
        <source>Agent</source>
        <extracomment>Workspace role shown next to a teammate&apos;s name</extracomment>
        <translation>एजेंट</translation>
    </message>
    <message id="deleteAccount.blocked.noSuccessor">
        <source>No one else in this workspace can take over as owner, so your account can’t be deleted here. Contact us and we’ll help.</source>
        <extracomment>The other members are all view-only, so no one can become the owner</extracomment>
        <translation>इस वर्कस्पेस में कोई और मालिक नहीं बन सकता, इसलिए आपका खाता यहाँ नहीं हटाया जा सकता। हमसे संपर्क करें, हम मदद करेंगे।</translation>
    </message>
    <message id="deleteAccount.blocked.needsHelp">
        <source>This workspace needs our help before it can be deleted. Contact us and we’ll take care of it.</source>
        <extracomment>Sole owner cannot delete the workspace in the app yet. Never mention prices, plans, subscriptions, or billing.</extracomment>
        <translation>इस वर्कस्पेस को हटाने से पहले हमारी मदद चाहिए। हमसे संपर्क करें, हम इसे संभाल लेंगे।</translation>
    </message>
    <message id="deleteAccount.blocked.ownerContact">
        <source>You own this workspace, so this account can’t be deleted from the app right now. Contact us and we’ll help.</source>
        <extracomment>Owner deletion is not available (server not updated). Do not mention the web admin, plans, or billing.</extracomment>
        <translation>आप इस वर्कस्पेस के मालिक हैं, इसलिए यह खाता अभी ऐप से नहीं हटाया जा सकता। हमसे संपर्क करें, हम मदद करेंगे।</translation>
    </message>
    <message id="deleteAccount.blocked.platformAdmin">
        <source>Platform administrator accounts can’t be deleted from the app. Contact support.</source>
        <extracomment>Account deletion blocked for platform admins</extracomment>
        <translation>प्लैटफ़ॉर्म एडमिनिस्ट्रेटर खाते ऐप से नहीं हटाए जा सकते। सहायता से संपर्क करें।</translation>
    </message>
    <message id="deleteAccount.blocked.suspended">
        <source>This account is suspended. Contact support before deleting it.</source>
        <extracomment>Account deletion blocked: account suspended</extracomment>
        <translation>यह खाता निलंबित है। इसे हटाने से पहले सहायता से संपर्क करें।</translation>
    </message>
    <message id="deleteAccount.blocked.impersonation">
        <source>An account can only be deleted by the person signed in to it.</source>
        <extracomment>Account deletion blocked during impersonation</extracomment>
        <translation>किसी खाते को केवल वही व्यक्ति हटा सकता है जो उसमें साइन इन है।</translation>
    </message>
    <message id="deleteAccount.blocked.alreadyDeleted">
        <source>This account has already been deleted. Sign out to finish.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>यह खाता पहले ही हटाया जा चुका है। पूरा करने के लिए साइन आउट करें।</translation>
    </message>
    <message id="deleteAccount.blocked.updateApp">
        <source>This version of the app can’t complete this step for your account. Update the app and try again.</source>
        <extracomment>The server asked for something this app version doesn&apos;t understand. Do not mention the web admin.</extracomment>
        <translation>ऐप का यह संस्करण आपके खाते के लिए यह चरण पूरा नहीं कर सकता। ऐप अपडेट करें और फिर से कोशिश करें।</translation>
    </message>
    <message id="deleteAccount.error.tooManyAttempts">
        <source>Too many attempts. Wait a minute and try again.</source>
        <extracomment>Rate limited on account deletion</extracomment>
        <translation>बहुत अधिक प्रयास। एक मिनट रुकें और फिर से कोशिश करें।</translation>
    </message>
    <message id="deleteAccount.error.membersChanged">
        <source>The members of this workspace have changed. Review and try again.</source>
        <extracomment>The chosen new owner is no longer available, or someone joined the workspace</extracomment>
        <translation>इस वर्कस्पेस के सदस्य बदल गए हैं। समीक्षा करें और फिर से कोशिश करें।</translation>
    </message>
    <message id="deleteAccount.error.codeCooldown">
        <source>A code was just sent. Check your email.</source>
        <extracomment>Resend requested too soon</extracomment>
        <translation>अभी-अभी एक कोड भेजा गया है। अपना ईमेल देखें।</translation>
    </message>
    <message id="deleteAccount.error.notFromApp">
        <source>This account can’t be deleted from the app. Contact support.</source>
        <extracomment>Account can&apos;t be deleted in the app</extracomment>
        <translation>यह खाता ऐप से नहीं हटाया जा सकता। सहायता से संपर्क करें।</translation>
    </message>
    <message id="deleteAccount.error.alreadyDeleted">
        <source>This account has already been deleted.</source>
        <extracomment>Account already deleted</extracomment>
        <translation>यह खाता पहले ही हटाया जा चुका है।</translation>
    </message>
    <message id="deleteAccount.error.required">
        <source>Enter your password or code to continue.</source>
        <extracomment>Confirmation field is empty</extracomment>
        <translation>जारी रखने के लिए अपना पासवर्ड या कोड दर्ज करें।</translation>
    </message>
    <message id="deleteAccount.error.mismatch">
        <source>That didn’t match. Check what you entered and try again.</source>
        <extracomment>Wrong password or code. Must not say which one.</extracomment>
        <translation>यह मेल नहीं खाया। आपने जो दर्ज किया उसे जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Flagged">
        <source>Flagged</source>
        <translation>फ़्लैग किए गए</translation>
    </message>
    <message id="Status">
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message id="To do">
        <source>To do</source>
        <translation>करना है</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="Show all">
        <source>Show all</source>
        <translation>सभी दिखाएं</translation>
    </message>
    <message id="Reopen">
        <source>Reopen</source>
        <translation>फिर से खोलें</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message id="Flagged message">
        <source>Flagged message</source>
        <translation>फ़्लैग किया गया संदेश</translation>
    </message>
    <message id="Conversation">
        <source>Conversation</source>
        <translation>बातचीत</translation>
    </message>
    <message id="Leave this empty and save to remove the note.">
        <source>Leave this empty and save to remove the note.</source>
        <translation>नोट हटाने के लिए इसे खाली छोड़कर सहेजें।</translation>
    </message>
    <message id="Period">
        <source>Period</source>
        <translation>अवधि</translation>
    </message>
    <message id="Team">
        <source>Team</source>
        <translation>टीम</translation>
    </message>
    <message id="No activity in this period.">
        <source>No activity in this period.</source>
        <translation>इस अवधि में कोई गतिविधि नहीं।</translation>
    </message>
    <message id="AI Assistant">
        <source>AI Assistant</source>
        <translation>AI असिस्टेंट</translation>
    </message>
    <message id="Ratings given to AI-handled conversations">
        <source>Ratings given to AI-handled conversations</source>
        <translation>AI द्वारा संभाली गई बातचीत को मिली रेटिंग</translation>
    </message>
    <message id="Replies, response times, and customer ratings for everyone in your workspace.">
        <source>Replies, response times, and customer ratings for everyone in your workspace.</source>
        <translation>आपके वर्कस्पेस में सभी के जवाब, जवाब देने का समय और ग्राहक रेटिंग।</translation>
    </message>
    <message id="Team stats">
        <source>Team stats</source>
        <translation>टीम के आंकड़े</translation>
    </message>
    <message id="saved.byline.flaggedBy">
        <source>Flagged by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who flagged the message</extracomment>
        <translation>%1 द्वारा फ़्लैग किया गया</translation>
    </message>
    <message id="saved.byline.doneBy">
        <source>Done by %1</source>
        <extracomment>Flagged list byline. %1 = teammate who completed the item</extracomment>
        <translation>%1 द्वारा पूरा किया गया</translation>
    </message>
    <message id="saved.byline.done">
        <source>Done</source>
        <extracomment>Flagged list byline when the completer is unknown</extracomment>
        <translation>हो गया</translation>
    </message>
    <message id="mac.saved.empty.all">
        <source>No flagged messages yet.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (All filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>अभी तक कोई फ़्लैग किया गया संदेश नहीं है।
फ़्लैग करने के लिए बातचीत में किसी संदेश पर राइट-क्लिक करें।</translation>
    </message>
    <message id="mac.saved.empty.todo">
        <source>Nothing to follow up on.
Right-click a message in a conversation to flag it.</source>
        <extracomment>Flagged list empty state (To do filter). Use the target language&apos;s word for right-click. Keep the line break.</extracomment>
        <translation>फ़ॉलो-अप के लिए कुछ नहीं है।
फ़्लैग करने के लिए बातचीत में किसी संदेश पर राइट-क्लिक करें।</translation>
    </message>
    <message id="saved.empty.done">
        <source>No completed items yet.</source>
        <extracomment>Flagged list empty state (Done filter)</extracomment>
        <translation>अभी तक कोई पूरा किया गया आइटम नहीं है।</translation>
    </message>
    <message id="teamStats.period.week">
        <source>7d</source>
        <extracomment>Team stats period picker: last 7 days (keep it short)</extracomment>
        <translation>7 दि.</translation>
    </message>
    <message id="teamStats.period.month">
        <source>30d</source>
        <extracomment>Team stats period picker: last 30 days (keep it short)</extracomment>
        <translation>30 दि.</translation>
    </message>
    <message id="teamStats.period.quarter">
        <source>90d</source>
        <extracomment>Team stats period picker: last 90 days (keep it short)</extracomment>
        <translation>90 दि.</translation>
    </message>
    <message id="teamStats.period.year">
        <source>1y</source>
        <extracomment>Team stats period picker: last year (keep it short)</extracomment>
        <translation>1 वर्ष</translation>
    </message>
    <message id="teamStats.memberLine">
        <source>%1 replies · %2 resolved · FRT %3</source>
        <extracomment>Team stats row. %1 = replies count, %2 = resolved count, %3 = median first response time (FRT)</extracomment>
        <translation>%1 जवाब · %2 हल · पहला जवाब %3</translation>
    </message>
    <message id="teamStats.a11yRating">
        <source>Average rating %1 from %2 ratings</source>
        <extracomment>Screen reader. %1 = average rating (e.g. 4.6), %2 = number of ratings</extracomment>
        <translation>%2 रेटिंग से औसत रेटिंग %1</translation>
    </message>
    <message id="teamStats.a11yNoRatings">
        <source>No ratings yet</source>
        <extracomment>Screen reader: no ratings</extracomment>
        <translation>अभी तक कोई रेटिंग नहीं</translation>
    </message>
    <message id="teamStats.avgRatingCount">
        <source>Avg. rating (%1)</source>
        <extracomment>Team stats tile: average customer rating. %1 = number of ratings</extracomment>
        <translation>औसत रेटिंग (%1)</translation>
    </message>
    <message id="teamStats.avgRating">
        <source>Avg. rating</source>
        <extracomment>Team stats tile: average customer rating</extracomment>
        <translation>औसत रेटिंग</translation>
    </message>
    <message id="Last %1 days">
        <source>Last %1 days</source>
        <translation>पिछले %1 दिन</translation>
    </message>
    <message id="teamStats.frtWindowNote">
        <source>First response is measured over the last %1 days.</source>
        <extracomment>Team stats footnote shown for the 1-year period: the first-response time only covers the last N days (the server caps it at 90). %1 = number of days</extracomment>
        <translation>पहला जवाब पिछले %1 दिनों में मापा जाता है।</translation>
    </message>
    <message id="mac.report.updated">
        <source>Updated %1. Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer. %1 is the date and time the numbers were generated. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>%1 को अपडेट किया गया। रीफ़्रेश करने के लिए Ctrl+R दबाएं।</translation>
    </message>
    <message id="mac.report.refreshHint">
        <source>Press Ctrl+R to refresh.</source>
        <extracomment>Team report footer when there is no timestamp. Ctrl+R is the keyboard shortcut, keep it as is.</extracomment>
        <translation>रीफ़्रेश करने के लिए Ctrl+R दबाएं।</translation>
    </message>
    <message id="teamStats.replies">
        <source>Replies</source>
        <extracomment>Team stats tile: number of agent replies</extracomment>
        <translation>जवाब</translation>
    </message>
    <message id="teamStats.firstResponse">
        <source>First response (median)</source>
        <extracomment>Team stats tile: median first response time</extracomment>
        <translation>पहला जवाब (माध्यिका)</translation>
    </message>
    <message id="teamStats.avgResolve">
        <source>Avg. time to resolve</source>
        <extracomment>Team stats tile: average time to resolve</extracomment>
        <translation>हल करने का औसत समय</translation>
    </message>
    <message id="media.video.pause">
        <source>Pause video</source>
        <extracomment>Screen-reader label of the pause button of the video player</extracomment>
        <translation>वीडियो रोकें</translation>
    </message>
    <message id="media.video.play">
        <source>Play video</source>
        <extracomment>Screen-reader label of the play button of the video player</extracomment>
        <translation>वीडियो चलाएँ</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <extracomment>Generic close button</extracomment>
        <translation>बंद करें</translation>
    </message>
    <message id="message.video.unsupported">
        <source>This video can&apos;t be played in the app.</source>
        <extracomment>A video whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>यह वीडियो ऐप में नहीं चलाया जा सकता।</translation>
    </message>
    <message id="common.openInBrowser">
        <source>Open in Browser</source>
        <extracomment>Button that opens an attachment or link in the browser</extracomment>
        <translation>ब्राउज़र में खोलें</translation>
    </message>
    <message id="media.audio.unavailableWhileDictating">
        <source>Unavailable while dictating</source>
        <extracomment>Voice message playback is disabled during dictation</extracomment>
        <translation>डिक्टेशन के दौरान उपलब्ध नहीं</translation>
    </message>
    <message id="message.audio.playbackFailed">
        <source>Couldn&apos;t play. Click play to retry.</source>
        <extracomment>Voice message playback failed</extracomment>
        <translation>नहीं चल सका। फिर से कोशिश करने के लिए चलाएँ पर क्लिक करें।</translation>
    </message>
    <message id="message.audio.pause">
        <source>Pause voice message</source>
        <extracomment>Screen-reader label of the pause button on a voice message</extracomment>
        <translation>वॉइस मैसेज रोकें</translation>
    </message>
    <message id="message.audio.play">
        <source>Play voice message</source>
        <extracomment>Screen-reader label of the play button on a voice message</extracomment>
        <translation>वॉइस मैसेज चलाएँ</translation>
    </message>
    <message id="media.audio.unavailableWhileDictatingA11y">
        <source>Voice messages can’t be played while you’re dictating. Stop dictation first.</source>
        <extracomment>Screen-reader explanation on the play button of a voice message while dictating</extracomment>
        <translation>डिक्टेशन के दौरान वॉइस मैसेज नहीं चलाए जा सकते। पहले डिक्टेशन रोकें।</translation>
    </message>
    <message id="message.audio.unsupported">
        <source>This audio can&apos;t be played in the app.</source>
        <extracomment>A voice message whose format the app cannot play; an Open in Browser button follows</extracomment>
        <translation>यह ऑडियो ऐप में नहीं चलाया जा सकता।</translation>
    </message>
    <message id="message.transcript.label">
        <source>Transcript</source>
        <extracomment>Label before the transcript of a voice message, read by screen readers</extracomment>
        <translation>ट्रांसक्रिप्ट</translation>
    </message>
    <message id="message.transcript.pending">
        <source>Transcribing…</source>
        <extracomment>A voice message&apos;s transcript is being made</extracomment>
        <translation>ट्रांसक्राइब हो रहा है…</translation>
    </message>
    <message id="message.ai.typing">
        <source>AI is typing…</source>
        <extracomment>Shown while the AI reply is streaming in</extracomment>
        <translation>AI लिख रहा है…</translation>
    </message>
    <message id="aiTrace.tools.ok">
        <source>OK</source>
        <extracomment>AI trace: a tool call succeeded</extracomment>
        <translation>ठीक</translation>
    </message>
    <message id="aiTrace.tools.failed">
        <source>Failed</source>
        <extracomment>AI trace: a tool call failed</extracomment>
        <translation>विफल</translation>
    </message>
    <message id="aiTrace.title">
        <source>AI trace</source>
        <extracomment>Title of the sheet showing how an AI reply was produced</extracomment>
        <translation>AI ट्रेस</translation>
    </message>
    <message id="aiTrace.unavailable">
        <source>No trace was recorded for this reply.</source>
        <extracomment>AI trace sheet: this AI reply has no trace (e.g. older replies)</extracomment>
        <translation>इस जवाब के लिए कोई ट्रेस दर्ज नहीं हुआ।</translation>
    </message>
    <message id="aiTrace.notFound">
        <source>Couldn’t find this reply in the recent messages, so its trace can’t be shown. It may have been deleted — or try again in a moment.</source>
        <extracomment>AI trace sheet: the reply could not be located when fetching its trace (different from &apos;no trace recorded&apos;)</extracomment>
        <translation>यह जवाब हाल के संदेशों में नहीं मिला, इसलिए इसका ट्रेस नहीं दिखाया जा सकता। हो सकता है इसे हटा दिया गया हो — या थोड़ी देर में फिर कोशिश करें।</translation>
    </message>
    <message id="aiTrace.loading">
        <source>Loading trace…</source>
        <extracomment>AI trace sheet: fetching the trace from the server</extracomment>
        <translation>ट्रेस लोड हो रहा है…</translation>
    </message>
    <message id="message.meta.trace">
        <source>Trace</source>
        <extracomment>Small link under an AI reply that opens how the AI produced it (same as the web inbox &apos;Trace&apos;)</extracomment>
        <translation>ट्रेस</translation>
    </message>
    <message id="aiTrace.menuItem">
        <source>View AI trace</source>
        <extracomment>Long-press menu item on an AI reply: shows how the reply was produced</extracomment>
        <translation>AI ट्रेस देखें</translation>
    </message>
    <message id="message.ai.streamingA11y">
        <source>AI Assistant is writing a reply</source>
        <extracomment>Screen reader label while the AI reply is streaming</extracomment>
        <translation>AI सहायक जवाब लिख रहा है</translation>
    </message>
    <message id="aiTrace.retrieval.skippedSmallTalk">
        <source>Skipped — small talk</source>
        <extracomment>AI trace: knowledge base not searched because the message was small talk</extracomment>
        <translation>छोड़ा गया — सामान्य बातचीत</translation>
    </message>
    <message id="aiTrace.retrieval.skippedRagDisabled">
        <source>Skipped — knowledge base off</source>
        <extracomment>AI trace: knowledge base not searched because it is turned off</extracomment>
        <translation>छोड़ा गया — नॉलेज बेस बंद है</translation>
    </message>
    <message id="aiTrace.retrieval.skippedNoQuery">
        <source>Skipped — nothing to search</source>
        <extracomment>AI trace: knowledge base not searched because there was no question text</extracomment>
        <translation>छोड़ा गया — खोजने को कुछ नहीं</translation>
    </message>
    <message id="aiTrace.retrieval.keyword">
        <source>Keyword fallback</source>
        <extracomment>AI trace: knowledge base searched by keywords because vector search was unavailable</extracomment>
        <translation>कीवर्ड फ़ॉलबैक</translation>
    </message>
    <message id="aiTrace.retrieval.embedding">
        <source>Vector search</source>
        <extracomment>AI trace: knowledge base searched by vector similarity</extracomment>
        <translation>वेक्टर खोज</translation>
    </message>
    <message id="aiTrace.refusal.retrievalUnavailable">
        <source>Could not search the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base could not be searched</extracomment>
        <translation>नॉलेज बेस खोजा नहीं जा सका</translation>
    </message>
    <message id="aiTrace.refusal.noKnowledge">
        <source>No evidence in the knowledge base</source>
        <extracomment>AI trace: refused because the knowledge base had nothing relevant</extracomment>
        <translation>नॉलेज बेस में कोई प्रमाण नहीं</translation>
    </message>
    <message id="aiTrace.refusal.handedOff">
        <source>refused, handed to a human</source>
        <extracomment>AI trace: the AI refused and handed the conversation to a human</extracomment>
        <translation>अस्वीकृत, इंसान को सौंपा गया</translation>
    </message>
    <message id="aiTrace.refusal.noHandoff">
        <source>refused, handoff is off for this workspace</source>
        <extracomment>AI trace: the AI refused; handoff to humans is turned off</extracomment>
        <translation>अस्वीकृत, इस वर्कस्पेस में हैंडऑफ़ बंद है</translation>
    </message>
    <message id="aiTrace.handoff.byRefusal">
        <source>forced by the refusal rule</source>
        <extracomment>AI trace: handoff was forced because the AI had no evidence</extracomment>
        <translation>अस्वीकार नियम से अनिवार्य</translation>
    </message>
    <message id="aiTrace.handoff.byModel">
        <source>decided by the model</source>
        <extracomment>AI trace: the model itself decided to hand off</extracomment>
        <translation>मॉडल ने तय किया</translation>
    </message>
    <message id="aiTrace.handoff.customerRequest">
        <source>Visitor asked for a human</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>विज़िटर ने इंसान से बात करनी चाही</translation>
    </message>
    <message id="aiTrace.handoff.missingKnowledge">
        <source>No knowledge to answer</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>जवाब के लिए जानकारी नहीं</translation>
    </message>
    <message id="aiTrace.handoff.unsupportedRequest">
        <source>AI cannot perform this</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>AI यह नहीं कर सकता</translation>
    </message>
    <message id="aiTrace.handoff.policyRestriction">
        <source>Policy restriction</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>नीति प्रतिबंध</translation>
    </message>
    <message id="aiTrace.handoff.toolFailure">
        <source>Tool or provider failure</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>टूल या प्रदाता विफल</translation>
    </message>
    <message id="aiTrace.handoff.pendingClarification">
        <source>Needs a human to keep asking</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>आगे पूछने के लिए इंसान चाहिए</translation>
    </message>
    <message id="aiTrace.handoff.usageLimit">
        <source>AI usage limit reached</source>
        <extracomment>AI trace handoff reason. Must not mention prices, plans, quotas or purchases.</extracomment>
        <translation>AI उपयोग सीमा पूरी हुई</translation>
    </message>
    <message id="aiTrace.handoff.unspecified">
        <source>Not stated</source>
        <extracomment>AI trace handoff reason</extracomment>
        <translation>नहीं बताया गया</translation>
    </message>
    <message id="aiTrace.omitted">
        <source>+%1 more not recorded</source>
        <extracomment>AI trace: more entries existed but were not stored. %1 = count</extracomment>
        <translation>+%1 और दर्ज नहीं</translation>
    </message>
    <message id="aiTrace.mode.none">
        <source>No lookup needed</source>
        <extracomment>AI trace: the question did not need a knowledge base lookup</extracomment>
        <translation>खोज की ज़रूरत नहीं</translation>
    </message>
    <message id="aiTrace.mode.required">
        <source>Product fact — evidence required</source>
        <extracomment>AI trace: the question is about a product fact and must be backed by the knowledge base</extracomment>
        <translation>उत्पाद तथ्य — प्रमाण ज़रूरी</translation>
    </message>
    <message id="aiTrace.mode.optional">
        <source>Optional evidence</source>
        <extracomment>AI trace: knowledge base evidence is optional for this question</extracomment>
        <translation>प्रमाण वैकल्पिक</translation>
    </message>
    <message id="aiTrace.retrieval.passages">
        <source>%1 passages</source>
        <extracomment>AI trace: number of knowledge base passages that were used. %1 = count</extracomment>
        <translation>%1 अंश</translation>
    </message>
    <message id="aiTrace.retrieval.failed">
        <source>Retrieval failed</source>
        <extracomment>AI trace: the knowledge base search failed</extracomment>
        <translation>खोज विफल रही</translation>
    </message>
    <message id="aiTrace.retrieval.empty">
        <source>No match</source>
        <extracomment>AI trace: the knowledge base search found nothing</extracomment>
        <translation>कोई मेल नहीं</translation>
    </message>
    <message id="aiTrace.source.fallback">
        <source>Static fallback</source>
        <extracomment>AI trace: a fixed fallback text was sent instead of calling the model</extracomment>
        <translation>स्थिर फ़ॉलबैक</translation>
    </message>
    <message id="aiTrace.source.refusal">
        <source>Not called (refused)</source>
        <extracomment>AI trace: the model was not called because the AI refused</extracomment>
        <translation>कॉल नहीं हुआ (अस्वीकृत)</translation>
    </message>
    <message id="aiTrace.source.llm">
        <source>LLM</source>
        <extracomment>AI trace: a language model wrote the reply</extracomment>
        <translation>LLM</translation>
    </message>
    <message id="aiTrace.quality.retries">
        <source>rewritten %1 times</source>
        <extracomment>AI trace: the draft was rewritten by the quality check. %1 = count</extracomment>
        <translation>%1 बार दोबारा लिखा गया</translation>
    </message>
    <message id="aiTrace.quality.fallbackUsed">
        <source>safe fallback used</source>
        <extracomment>AI trace: a safe fallback wording replaced the draft</extracomment>
        <translation>सुरक्षित फ़ॉलबैक उपयोग हुआ</translation>
    </message>
    <message id="aiTrace.quality.clean">
        <source>passed first time</source>
        <extracomment>AI trace: the draft passed the quality check without rewrites</extracomment>
        <translation>पहली बार में पास</translation>
    </message>
    <message id="aiTrace.step.classify">
        <source>Classify</source>
        <extracomment>AI trace step</extracomment>
        <translation>वर्गीकरण</translation>
    </message>
    <message id="aiTrace.step.retrieve">
        <source>Retrieve</source>
        <extracomment>AI trace step</extracomment>
        <translation>खोज</translation>
    </message>
    <message id="aiTrace.step.toolCall">
        <source>Call tools</source>
        <extracomment>AI trace step</extracomment>
        <translation>टूल कॉल</translation>
    </message>
    <message id="aiTrace.step.refuse">
        <source>Refuse</source>
        <extracomment>AI trace step</extracomment>
        <translation>अस्वीकार</translation>
    </message>
    <message id="aiTrace.step.generate">
        <source>Generate</source>
        <extracomment>AI trace step</extracomment>
        <translation>उत्पन्न करना</translation>
    </message>
    <message id="aiTrace.step.qualityRetry">
        <source>Retry</source>
        <extracomment>AI trace step: draft rewritten</extracomment>
        <translation>दोबारा प्रयास</translation>
    </message>
    <message id="aiTrace.step.qualityFallback">
        <source>Safe fallback</source>
        <extracomment>AI trace step: safe fallback wording used</extracomment>
        <translation>सुरक्षित फ़ॉलबैक</translation>
    </message>
    <message id="aiTrace.step.handoff">
        <source>Hand off</source>
        <extracomment>AI trace step</extracomment>
        <translation>सौंपना</translation>
    </message>
    <message id="aiTrace.duration.ms">
        <source>%1 ms</source>
        <extracomment>AI trace: how long a tool call took. %1 = milliseconds, already formatted (e.g. 1,250)</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message id="aiTrace.tokens.value">
        <source>in %1 · out %2</source>
        <extracomment>AI trace: token usage. %1 = input tokens, %2 = output tokens</extracomment>
        <translation>इनपुट %1 · आउटपुट %2</translation>
    </message>
    <message id="aiTrace.vision.sent">
        <source>%1/%2 sent</source>
        <extracomment>AI trace: images sent to the model. %1 = sent, %2 = attachments</extracomment>
        <translation>%1/%2 भेजी गईं</translation>
    </message>
    <message id="aiTrace.vision.degraded">
        <source>retried without images</source>
        <extracomment>AI trace: sending images failed, retried without them</extracomment>
        <translation>बिना छवियों के दोबारा प्रयास</translation>
    </message>
    <message id="aiTrace.vision.offPlatform">
        <source>off platform-wide</source>
        <extracomment>AI trace: image reading is turned off for the whole platform</extracomment>
        <translation>पूरे प्लेटफ़ॉर्म पर बंद</translation>
    </message>
    <message id="aiTrace.vision.offTenant">
        <source>off for this workspace</source>
        <extracomment>AI trace: image reading is turned off for this workspace</extracomment>
        <translation>इस वर्कस्पेस के लिए बंद</translation>
    </message>
    <message id="aiTrace.vision.offModel">
        <source>model has no vision</source>
        <extracomment>AI trace: the model cannot read images</extracomment>
        <translation>मॉडल छवियाँ नहीं पढ़ता</translation>
    </message>
    <message id="aiTrace.intro">
        <source>How this AI reply was produced</source>
        <extracomment>Header above the overview in the AI trace sheet</extracomment>
        <translation>यह AI जवाब कैसे बना</translation>
    </message>
    <message id="aiTrace.row.knowledgeMode">
        <source>Knowledge need</source>
        <extracomment>AI trace row label: how much evidence the question needed</extracomment>
        <translation>जानकारी की ज़रूरत</translation>
    </message>
    <message id="aiTrace.row.retrieval">
        <source>Retrieval</source>
        <extracomment>AI trace row label: knowledge base search</extracomment>
        <translation>खोज</translation>
    </message>
    <message id="aiTrace.row.model">
        <source>Model</source>
        <extracomment>AI trace row label: the language model used</extracomment>
        <translation>मॉडल</translation>
    </message>
    <message id="aiTrace.row.quality">
        <source>Quality gate</source>
        <extracomment>AI trace row label: whether the draft passed the quality check</extracomment>
        <translation>गुणवत्ता जाँच</translation>
    </message>
    <message id="aiTrace.row.refusal">
        <source>Refused</source>
        <extracomment>AI trace row label: the AI refused to answer</extracomment>
        <translation>अस्वीकृत</translation>
    </message>
    <message id="aiTrace.row.handoff">
        <source>Handoff</source>
        <extracomment>AI trace row label: the conversation was handed to a human</extracomment>
        <translation>हैंडऑफ़</translation>
    </message>
    <message id="aiTrace.section.citations">
        <source>Knowledge cited</source>
        <extracomment>AI trace section: knowledge base documents the reply was based on</extracomment>
        <translation>उद्धृत जानकारी</translation>
    </message>
    <message id="aiTrace.row.query">
        <source>Search query</source>
        <extracomment>AI trace row label: the text used to search the knowledge base</extracomment>
        <translation>खोज क्वेरी</translation>
    </message>
    <message id="aiTrace.citations.none">
        <source>Nothing was cited for this reply.</source>
        <extracomment>AI trace: the knowledge base was searched but nothing was cited</extracomment>
        <translation>इस जवाब के लिए कुछ उद्धृत नहीं हुआ।</translation>
    </message>
    <message id="aiTrace.section.tools">
        <source>Tool calls</source>
        <extracomment>AI trace section: tools the AI called while answering</extracomment>
        <translation>टूल कॉल</translation>
    </message>
    <message id="aiTrace.tools.none">
        <source>No tool calls</source>
        <extracomment>AI trace: the AI did not call any tools</extracomment>
        <translation>कोई टूल कॉल नहीं</translation>
    </message>
    <message id="aiTrace.section.details">
        <source>Details</source>
        <extracomment>AI trace section: technical details</extracomment>
        <translation>विवरण</translation>
    </message>
    <message id="aiTrace.row.tokens">
        <source>Tokens</source>
        <extracomment>AI trace row label: token usage</extracomment>
        <translation>टोकन</translation>
    </message>
    <message id="aiTrace.row.supportState">
        <source>Detected state</source>
        <extracomment>AI trace row label: the support state the classifier detected</extracomment>
        <translation>पहचानी गई स्थिति</translation>
    </message>
    <message id="aiTrace.row.vision">
        <source>Images</source>
        <extracomment>AI trace row label: whether images were sent to the model</extracomment>
        <translation>छवियाँ</translation>
    </message>
    <message id="aiTrace.retrieval.cacheHit">
        <source>embedding cached</source>
        <extracomment>AI trace: the search embedding came from cache</extracomment>
        <translation>एम्बेडिंग कैश से</translation>
    </message>
    <message id="aiTrace.section.steps">
        <source>Steps</source>
        <extracomment>AI trace section: pipeline steps</extracomment>
        <translation>चरण</translation>
    </message>
    <message id="aiConsent.dictation.title">
        <source>Dictation</source>
        <extracomment>Third-party AI notice: heading of the dictation (voice to text) row</extracomment>
        <translation>डिक्टेशन</translation>
    </message>
    <message id="aiConsent.translation.title">
        <source>Translate</source>
        <extracomment>Third-party AI notice: heading of the translation row</extracomment>
        <translation>अनुवाद करें</translation>
    </message>
    <message id="aiConsent.dictation.body">
        <source>When you click the microphone, your voice recording is sent to OpenAI to turn it into text. Kestrio doesn’t keep the recording.</source>
        <extracomment>Third-party AI notice: what dictation sends and to whom</extracomment>
        <translation>जब आप माइक्रोफ़ोन पर क्लिक करते हैं, तो आपकी आवाज़ की रिकॉर्डिंग टेक्स्ट में बदलने के लिए OpenAI को भेजी जाती है। Kestrio रिकॉर्डिंग नहीं रखता।</translation>
    </message>
    <message id="aiConsent.translation.body">
        <source>When you click Translate, the message or draft you chose is sent to OpenAI to translate it. It may include your customer’s name or other details.</source>
        <extracomment>Third-party AI notice: what translation sends and to whom</extracomment>
        <translation>जब आप अनुवाद करें पर क्लिक करते हैं, तो आपका चुना हुआ संदेश या ड्राफ़्ट अनुवाद के लिए OpenAI को भेजा जाता है। इसमें आपके ग्राहक का नाम या अन्य विवरण हो सकते हैं।</translation>
    </message>
    <message id="aiConsent.retention">
        <source>OpenAI may keep this content for a limited time to prevent abuse. You can turn this off anytime in Settings › AI Features.</source>
        <extracomment>Third-party AI notice: retention and how to withdraw consent. Use the app&apos;s own names for Settings and AI Features.</extracomment>
        <translation>दुरुपयोग रोकने के लिए OpenAI इस सामग्री को सीमित समय तक रख सकता है। आप इसे कभी भी सेटिंग › AI सुविधाएँ में बंद कर सकते हैं।</translation>
    </message>
    <message id="aiConsent.otherDomain">
        <source>If you use a workspace on a domain you connected, Dictation and Translate go to that domain instead, and its operator decides which AI service is used.</source>
        <extracomment>Third-party AI notice and Settings › AI Features: what happens on a domain the user connected (Connect Domain) instead of the default Kestrio domain. Use the app&apos;s own words for “domain you connected”, Dictation and Translate.</extracomment>
        <translation>यदि आप किसी ऐसे डोमेन पर वर्कस्पेस का उपयोग करते हैं जिसे आपने कनेक्ट किया है, तो डिक्टेशन और अनुवाद उसी डोमेन पर जाते हैं, और उसका संचालक तय करता है कि कौन-सी AI सेवा उपयोग होगी।</translation>
    </message>
    <message id="aiConsent.privacyLink">
        <source>Privacy details</source>
        <extracomment>Link on the third-party AI notice that opens the app privacy page</extracomment>
        <translation>गोपनीयता विवरण</translation>
    </message>
    <message id="aiConsent.title">
        <source>Dictation and Translate use OpenAI</source>
        <extracomment>Title of the one-time notice shown before the first dictation or translation. OpenAI is a company name, do not translate.</extracomment>
        <translation>डिक्टेशन और अनुवाद OpenAI का उपयोग करते हैं</translation>
    </message>
    <message id="aiConsent.intro">
        <source>To turn your voice into text and to translate messages, Kestrio sends content to OpenAI, a third-party AI service. Nothing is sent until you agree.</source>
        <extracomment>Intro paragraph of the third-party AI notice</extracomment>
        <translation>आपकी आवाज़ को टेक्स्ट में बदलने और संदेशों का अनुवाद करने के लिए, Kestrio सामग्री को OpenAI को भेजता है, जो एक तृतीय-पक्ष AI सेवा है। आपकी सहमति से पहले कुछ भी नहीं भेजा जाता।</translation>
    </message>
    <message id="aiConsent.agree">
        <source>Agree and Continue</source>
        <extracomment>Button on the third-party AI notice: give consent and continue with dictation / translation</extracomment>
        <translation>सहमत हों और जारी रखें</translation>
    </message>
    <message id="aiConsent.decline">
        <source>Not Now</source>
        <extracomment>Button on the third-party AI notice: don&apos;t send anything</extracomment>
        <translation>अभी नहीं</translation>
    </message>
    <message id="message.translate.panelLabel">
        <source>Translation</source>
        <extracomment>Small heading above the translated text shown under a message</extracomment>
        <translation>अनुवाद</translation>
    </message>
    <message id="aiFeatures.settings.rowFooter">
        <source>Dictation and Translate use OpenAI, a third-party AI service.</source>
        <extracomment>Footer under the AI Features row on the Settings screen</extracomment>
        <translation>डिक्टेशन और अनुवाद OpenAI का उपयोग करते हैं, जो एक तृतीय-पक्ष AI सेवा है।</translation>
    </message>
    <message id="aiFeatures.settings.title">
        <source>AI Features</source>
        <extracomment>Settings row and page title for third-party AI consent (dictation and translation)</extracomment>
        <translation>AI सुविधाएँ</translation>
    </message>
    <message id="aiFeatures.settings.on">
        <source>On</source>
        <extracomment>Settings › AI Features row value when consent is given</extracomment>
        <translation>चालू</translation>
    </message>
    <message id="aiFeatures.settings.off">
        <source>Off</source>
        <extracomment>Settings › AI Features row value when consent is not given</extracomment>
        <translation>बंद</translation>
    </message>
    <message id="aiFeatures.settings.footerOn">
        <source>When you use Dictation or Translate, content is sent to OpenAI. Turn this off to withdraw your consent.</source>
        <extracomment>Settings › AI Features footer while consent is given</extracomment>
        <translation>जब आप डिक्टेशन या अनुवाद का उपयोग करते हैं, तो सामग्री OpenAI को भेजी जाती है। अपनी सहमति वापस लेने के लिए इसे बंद करें।</translation>
    </message>
    <message id="aiFeatures.settings.footerOff">
        <source>Nothing is sent to OpenAI. The next time you use Dictation or Translate, Kestrio will ask you first.</source>
        <extracomment>Settings › AI Features footer while consent is not given</extracomment>
        <translation>OpenAI को कुछ भी नहीं भेजा जाता। अगली बार जब आप डिक्टेशन या अनुवाद का उपयोग करेंगे, Kestrio पहले आपसे पूछेगा।</translation>
    </message>
    <message id="aiFeatures.settings.toggle">
        <source>Allow Dictation and Translate</source>
        <extracomment>Settings › AI Features: switch that gives or withdraws consent</extracomment>
        <translation>डिक्टेशन और अनुवाद की अनुमति दें</translation>
    </message>
    <message id="aiFeatures.settings.whatIsSent">
        <source>What’s sent</source>
        <extracomment>Settings › AI Features: section header above the dictation / translation explanations</extracomment>
        <translation>क्या भेजा जाता है</translation>
    </message>
    <message id="message.translate.action">
        <source>Translate</source>
        <extracomment>Message context menu item: translate this incoming message</extracomment>
        <translation>अनुवाद करें</translation>
    </message>
    <message id="message.translate.hideTranslation">
        <source>Hide translation</source>
        <extracomment>Collapse the translation shown under a message (button under the bubble and context menu item)</extracomment>
        <translation>अनुवाद छिपाएँ</translation>
    </message>
    <message id="message.translate.showTranslation">
        <source>Show translation</source>
        <extracomment>Switch a message to its translation</extracomment>
        <translation>अनुवाद दिखाएँ</translation>
    </message>
    <message id="message.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Incoming message translation in progress</extracomment>
        <translation>अनुवाद हो रहा है…</translation>
    </message>
    <message id="message.translate.retryShort">
        <source>Translation failed — retry</source>
        <extracomment>Small red button under a message after translating it failed; clicking it retries</extracomment>
        <translation>अनुवाद विफल — फिर से प्रयास करें</translation>
    </message>
    <message id="message.translate.sameLanguage">
        <source>This message is already in your language.</source>
        <extracomment>Translation not needed: message is already in the app language</extracomment>
        <translation>यह संदेश पहले से आपकी भाषा में है।</translation>
    </message>
    <message id="composer.translate.inProgress">
        <source>Translating…</source>
        <extracomment>Draft translation in progress</extracomment>
        <translation>अनुवाद हो रहा है…</translation>
    </message>
    <message id="composer.translate.button">
        <source>Translate</source>
        <extracomment>Composer button that translates the draft into the customer&apos;s language</extracomment>
        <translation>अनुवाद करें</translation>
    </message>
    <message id="composer.translate.chooseA11y">
        <source>Translate draft, choose a language</source>
        <extracomment>Spoken name of the Translate menu when the customer&apos;s language is unknown</extracomment>
        <translation>ड्राफ़्ट का अनुवाद करें, भाषा चुनें</translation>
    </message>
    <message id="composer.translate.menuTitle">
        <source>Translate reply into</source>
        <extracomment>Title of the menu that picks which language the draft is translated into</extracomment>
        <translation>उत्तर का अनुवाद इसमें करें</translation>
    </message>
    <message id="composer.translate.undo">
        <source>Undo translation</source>
        <extracomment>Button that restores the draft text from before translation</extracomment>
        <translation>अनुवाद पूर्ववत करें</translation>
    </message>
    <message id="composer.translate.undoHint">
        <source>Puts back the text you wrote before translating.</source>
        <extracomment>Hint of the Undo translation button</extracomment>
        <translation>अनुवाद से पहले लिखा गया आपका टेक्स्ट वापस लाता है।</translation>
    </message>
    <message id="dictation.error.unavailable">
        <source>Voice dictation isn’t available here.</source>
        <extracomment>Dictation unavailable for another reason</extracomment>
        <translation>वॉइस डिक्टेशन यहाँ उपलब्ध नहीं है।</translation>
    </message>
    <message id="neutral.dictationTurnedOff">
        <source>Voice dictation is turned off for this workspace. Ask your workspace admin.</source>
        <extracomment>Dictation disabled by the workspace</extracomment>
        <translation>इस वर्कस्पेस के लिए वॉइस डिक्टेशन बंद है। अपने वर्कस्पेस एडमिन से पूछें।</translation>
    </message>
    <message id="dictation.error.rateLimitedSeconds">
        <source>Too many dictation requests. Try again in %1 seconds.</source>
        <extracomment>%1 = seconds to wait</extracomment>
        <translation>बहुत अधिक डिक्टेशन अनुरोध। %1 सेकंड में फिर से प्रयास करें।</translation>
    </message>
    <message id="dictation.error.rateLimited">
        <source>Too many dictation requests. Please wait a moment and try again.</source>
        <extracomment>Dictation rate limited</extracomment>
        <translation>बहुत अधिक डिक्टेशन अनुरोध। थोड़ा रुकें और फिर से प्रयास करें।</translation>
    </message>
    <message id="dictation.error.upstreamRetryable">
        <source>Transcription failed: %1 Please try again.</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>लिप्यंतरण विफल: %1 कृपया फिर से प्रयास करें।</translation>
    </message>
    <message id="dictation.error.upstream">
        <source>Transcription failed: %1</source>
        <extracomment>Transcription service error. %1 = server message</extracomment>
        <translation>लिप्यंतरण विफल: %1</translation>
    </message>
    <message id="dictation.error.unsupportedAudio">
        <source>The server didn’t accept this recording format. Please report this to your technical team.</source>
        <extracomment>Server rejected the audio format</extracomment>
        <translation>सर्वर ने यह रिकॉर्डिंग फ़ॉर्मैट स्वीकार नहीं किया। कृपया अपनी तकनीकी टीम को बताएँ।</translation>
    </message>
    <message id="dictation.error.tooLong">
        <source>That recording is too long to transcribe. Keep it under two minutes.</source>
        <extracomment>Dictation recording too long</extracomment>
        <translation>यह रिकॉर्डिंग लिप्यंतरण के लिए बहुत लंबी है। इसे दो मिनट से कम रखें।</translation>
    </message>
    <message id="mac.dictation.permissionDenied">
        <source>No microphone is available. Connect one, or turn on an input in your desktop’s sound settings.</source>
        <extracomment>No microphone to record from: none is connected, or the desktop&apos;s sound settings turned the input off</extracomment>
        <translation>कोई माइक्रोफ़ोन उपलब्ध नहीं है। एक कनेक्ट करें, या अपने डेस्कटॉप की साउंड सेटिंग में कोई इनपुट चालू करें।</translation>
    </message>
    <message id="dictation.error.tooShort">
        <source>That recording was too short. Click the microphone, speak, then click the square to stop.</source>
        <extracomment>Dictation recording too short</extracomment>
        <translation>यह रिकॉर्डिंग बहुत छोटी थी। माइक्रोफ़ोन पर क्लिक करें, बोलें, फिर रोकने के लिए वर्ग पर क्लिक करें।</translation>
    </message>
    <message id="dictation.error.noSpeech">
        <source>No speech was recognized. Try again a little closer to the microphone.</source>
        <extracomment>Dictation returned an empty transcript</extracomment>
        <translation>कोई बोली पहचानी नहीं गई। माइक्रोफ़ोन के थोड़ा पास से फिर से प्रयास करें।</translation>
    </message>
    <message id="dictation.error.recordingFailed">
        <source>Couldn’t start recording. Check that no other app is using the microphone, then try again.</source>
        <extracomment>Audio recorder failed to start</extracomment>
        <translation>रिकॉर्डिंग शुरू नहीं हो सकी। जाँचें कि कोई दूसरा ऐप माइक्रोफ़ोन का उपयोग नहीं कर रहा, फिर से प्रयास करें।</translation>
    </message>
    <message id="dictation.a11y.idle">
        <source>Dictate a reply</source>
        <extracomment>Spoken name of the dictation (microphone) button</extracomment>
        <translation>उत्तर बोलकर लिखें</translation>
    </message>
    <message id="dictation.a11y.recording">
        <source>Stop recording, %1 seconds so far</source>
        <extracomment>Spoken name of the dictation button while recording. %1 = seconds recorded</extracomment>
        <translation>रिकॉर्डिंग रोकें, अब तक %1 सेकंड</translation>
    </message>
    <message id="dictation.a11y.transcribing">
        <source>Transcribing</source>
        <extracomment>Spoken name of the dictation button while the recording is transcribed</extracomment>
        <translation>लिप्यंतरण हो रहा है</translation>
    </message>
    <message id="composer.translate.emptyDraft">
        <source>Write your reply first, then click Translate.</source>
        <extracomment>Clicked Translate with an empty draft</extracomment>
        <translation>पहले अपना उत्तर लिखें, फिर अनुवाद करें पर क्लिक करें।</translation>
    </message>
    <message id="composer.translate.contextFailed">
        <source>Couldn’t check translation for this conversation. Please try again.</source>
        <extracomment>Could not load whether draft translation is available for this conversation</extracomment>
        <translation>इस बातचीत के लिए अनुवाद की जाँच नहीं हो सकी। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message id="composer.translate.chooseLanguageFirst">
        <source>Choose a language to translate into first.</source>
        <extracomment>Clicked Translate before any target language is known or chosen</extracomment>
        <translation>पहले वह भाषा चुनें जिसमें अनुवाद करना है।</translation>
    </message>
    <message id="composer.translate.draftChanged">
        <source>You edited the draft while it was being translated, so the translation wasn’t applied. Click Translate again.</source>
        <extracomment>Draft changed during translation</extracomment>
        <translation>अनुवाद के दौरान आपने ड्राफ़्ट बदल दिया, इसलिए अनुवाद लागू नहीं हुआ। फिर से अनुवाद करें पर क्लिक करें।</translation>
    </message>
    <message id="composer.translate.rateLimited">
        <source>Too many translations in a short time. Wait a minute and try again.</source>
        <extracomment>Draft translation rate limited</extracomment>
        <translation>कम समय में बहुत अधिक अनुवाद। एक मिनट रुकें और फिर से प्रयास करें।</translation>
    </message>
    <message id="neutral.translationUnavailableNow">
        <source>Translation isn’t available for your workspace right now. Ask your workspace admin.</source>
        <extracomment>Draft translation temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or trials.</extracomment>
        <translation>अभी आपके वर्कस्पेस के लिए अनुवाद उपलब्ध नहीं है। अपने वर्कस्पेस एडमिन से पूछें।</translation>
    </message>
    <message id="composer.translate.failed">
        <source>Couldn’t translate right now. Please try again.</source>
        <extracomment>Draft translation failed</extracomment>
        <translation>अभी अनुवाद नहीं हो सका। कृपया फिर से प्रयास करें।</translation>
    </message>
</context>
</TS>

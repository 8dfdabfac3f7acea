package org.gameshell.cpp;

import java.lang.ref.WeakReference;

/** The host activity, as far as the game calls it. It keeps a journal of the calls for the tests. */
public class AppActivity {
    private static final StringBuilder journal = new StringBuilder();
    private static WeakReference<String> lastAddress = new WeakReference<>(null);

    public static void sendEmail(String address) {
        lastAddress = new WeakReference<>(address);
        note("sendEmail " + address);
    }

    public static void note(String call) {
        call.codePoints().forEach(c -> journal.append(c < 128 ? Character.toString(c) : String.format("<%x>", c)));
        journal.append('\n');
    }

    public static String takeJournal() {
        String calls = journal.toString();
        journal.setLength(0);
        return calls;
    }

    public static boolean isAddressStillHeld() {
        System.gc();
        return lastAddress.get() != null;
    }
}

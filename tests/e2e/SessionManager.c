/* A small X session manager for the end-to-end tests: it speaks XSMP as a desktop does at log-off.
 *
 * It listens on a local ICE socket, prints "listening ID" with the value for SESSION_MANAGER and then,
 * one line each, what the clients do ("registered ID", "save-done success=N", "interact-request",
 * "interact-done cancel=N", "closed", "lost"). Commands come on stdin, one a line:
 *   shutdown  SaveYourself (both, shutdown, any interaction, not fast) to every registered client
 *   die       Die to every registered client
 *   quit      end
 * Every client gets the initial local SaveYourself after it registers, as the protocol asks.
 * No authentication: the local socket is the test's own. */
#define _POSIX_C_SOURCE 200809L
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Sizes the client table and the table of connections still in set-up, and through them the poll
   arrays: 2 + 2 * 8 = 18 entries. */
enum { MAX_CLIENTS = 8 };

/* One slot of the client table. A null sms marks it free, ice is what the main loop polls, and
   registered stays 0 until the registration reply has gone out. dropClient zeroes the three
   together. */
struct client {
    IceConn ice;
    SmsConn sms;
    int registered;
};

static struct client clients[MAX_CLIENTS];
/* Written by the signal handler and read by the main loop, hence volatile sig_atomic_t. */
static volatile sig_atomic_t stopped;
static int generatedIds;

/* Flushes after each line because stdout is fully buffered when it is a pipe; without it a reader
   waiting for "listening" would wait until the program ended. */
static void say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    putchar('\n');
    fflush(stdout);
}

/* Ended by the harness: leave through the normal way out, which removes the socket. */
static void stop(int number) {
    (void)number;
    /* Sets a flag and nothing more, since little else may be done inside a signal handler. The
       main loop tests it before each round. */
    stopped = 1;
}

/* Returning is the point: ICE's default I/O error handler exits the process, so one vanished
   client would take the session manager with it. */
static void quietIoError(IceConn ice) {
    (void)ice; /* the poll loop sees the error and drops the client */
}

static Bool acceptAnyHost(char* hostname) {
    (void)hostname; /* ICE's to free */
    return True;
}

/* Also finds a free slot: clientOf(NULL) returns the first one whose sms is null, or NULL when the
   table is full. */
static struct client* clientOf(SmsConn sms) {
    for (int i = 0; i < MAX_CLIENTS; ++i)
        if (clients[i].sms == sms)
            return &clients[i];
    return NULL;
}

/* The SM connection goes first, as it sits on top of the ICE one. Shutdown negotiation is turned
   off so that closing does not wait for the other side's consent, which a dead client could not
   give. Zeroing the slot makes it free for newClient and takes it out of the poll set. */
static void dropClient(struct client* client, const char* how) {
    if (client->sms)
        SmsCleanUp(client->sms);
    if (client->ice) {
        IceSetShutdownNegotiation(client->ice, False);
        IceCloseConnection(client->ice);
    }
    memset(client, 0, sizeof *client);
    say("%s", how);
}

static Status registerClient(SmsConn sms, SmPointer data, char* previousId) {
    (void)data;
    /* The id of an earlier session is dropped, so a client that presents one is still registered
       as new. The string belongs to this callback and has to be freed here. */
    free(previousId);
    char* id = SmsGenerateClientID(sms);
    if (!id) {
        /* No network address to build one from: any unique string does for one test. */
        id = malloc(32);
        /* The counter keeps ids apart within one run. Process 1234 gives "1test0000123400000001"
           first, 21 characters in the 32-byte buffer. */
        snprintf(id, 32, "1test%08d%08d", (int)getpid(), ++generatedIds);
    }
    if (!SmsRegisterClientReply(sms, id)) {
        free(id);
        return 0;
    }
    say("registered %s", id);
    free(id);
    /* Set after the reply has succeeded, so command never addresses a client that is still
       registering. */
    clientOf(sms)->registered = 1;
    /* Has to follow the registration reply. The client's answer prints a save-done line of its
       own, so a reader sees one before any that belongs to a shutdown. */
    SmsSaveYourself(sms, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
}

static void interactRequest(SmsConn sms, SmPointer data, int dialogType) {
    (void)data;
    say("interact-request %s", dialogType == SmDialogError ? "errors" : "normal");
    /* Permission is given at once and not queued, so two clients may hold a dialog at the same
       time. */
    SmsInteract(sms);
}

static void interactDone(SmsConn sms, SmPointer data, Bool cancelShutdown) {
    (void)data;
    say("interact-done cancel=%d", cancelShutdown ? 1 : 0);
    /* The cancellation goes back to the client that asked for it. With no cancel, nothing is sent
       from here. */
    if (cancelShutdown)
        SmsShutdownCancelled(sms);
}

/* Reports the request without acting on it; the saves come from registration and from the shutdown
   command. */
static void saveYourselfRequest(SmsConn sms, SmPointer data, int saveType, Bool shutdown, int interactStyle,
                                Bool fast, Bool global) {
    (void)sms, (void)data, (void)saveType, (void)shutdown, (void)interactStyle, (void)fast, (void)global;
    say("save-request");
}

static void saveYourselfPhase2Request(SmsConn sms, SmPointer data) {
    (void)data;
    /* Granted straight away, without waiting for other clients to finish their first phase. */
    SmsSaveYourselfPhase2(sms);
}

static void saveYourselfDone(SmsConn sms, SmPointer data, Bool success) {
    (void)sms, (void)data;
    /* Success is printed as 0 or 1 whatever non-zero value arrives, so the reader can match the
       text exactly. */
    say("save-done success=%d", success ? 1 : 0);
}

static void closeConnection(SmsConn sms, SmPointer data, int count, char** reasons) {
    (void)data;
    SmFreeReasons(count, reasons);
    /* Runs inside IceProcessMessages for this very connection. The slot is empty when control
       returns to the main loop, which therefore looks at it again before dropping it. */
    dropClient(clientOf(sms), "closed");
}

/* The properties are accepted and thrown away. The array and its entries belong to the callback,
   so the entries are freed first and the array last. */
static void setProperties(SmsConn sms, SmPointer data, int count, SmProp** properties) {
    (void)sms, (void)data;
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    free(properties);
}

static void deleteProperties(SmsConn sms, SmPointer data, int count, char** names) {
    (void)sms, (void)data;
    for (int i = 0; i < count; ++i)
        free(names[i]);
    free(names);
}

/* Answers with an empty list, in keeping with setProperties, which stores nothing. */
static void getProperties(SmsConn sms, SmPointer data) {
    (void)data;
    SmsReturnProperties(sms, 0, NULL);
}

static Status newClient(SmsConn sms, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks,
                        char** failureReason) {
    (void)data;
    /* Looks up a null sms, that is, a free slot. When there is none the client is refused; the
       reason is a heap copy because SMlib frees it. */
    struct client* slot = clientOf(NULL);
    if (!slot) {
        *failureReason = strdup("too many clients");
        return 0;
    }
    /* Filled in before returning, as the later callbacks find their slot by this sms. The main
       loop also recognises by the ice value that the connection has moved here from the pending
       table. */
    slot->sms = sms;
    slot->ice = SmsGetIceConnection(sms);
    /* Leaves the manager data pointers null; the callbacks ignore that argument. */
    memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    return 1;
}

/* Ice connections not yet handed to SM: accepted sockets still in their ICE set-up. */
static IceConn pending[MAX_CLIENTS];

/* Returns 0 for "quit" and 1 otherwise, so an unknown line does nothing and the loop carries on. */
static int command(const char* line) {
    for (int i = 0; i < MAX_CLIENTS; ++i) {
        if (!clients[i].registered)
            continue;
        if (strcmp(line, "shutdown") == 0)
            SmsSaveYourself(clients[i].sms, SmSaveBoth, True, SmInteractStyleAny, False);
        else if (strcmp(line, "die") == 0)
            SmsDie(clients[i].sms);
    }
    return strcmp(line, "quit") != 0;
}

int main(void) {
    char error[256] = "";
    /* Comes before listening because it makes the session protocol known to ICE; newClient then
       runs for each client that opens the protocol. */
    if (!SmsInitialize("frobbi-test", "1.0", newClient, NULL, acceptAnyHost, sizeof error, error)) {
        fprintf(stderr, "session-manager: %s\n", error);
        return 1;
    }
    IceSetIOErrorHandler(quietIoError);
    struct sigaction action = {.sa_handler = stop};
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, NULL);
    int listenCount = 0;
    IceListenObj* listeners = NULL;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error) || listenCount == 0) {
        fprintf(stderr, "session-manager: cannot listen: %s\n", error);
        return 1;
    }
    int local = -1;
    /* ICE listens on TCP too; only the local socket is ever accepted from. */
    for (int i = 0; i < listenCount; ++i) {
        /* The string is allocated for the caller, so it is freed in every round, whether or not
           this listener is chosen. */
        char* id = IceGetListenConnectionString(listeners[i]);
        /* The first local transport wins; later ones are passed over because local is no longer
           negative. */
        if (local < 0 && strncmp(id, "local/", 6) == 0) {
            local = i;
            IceSetHostBasedAuthProc(listeners[i], acceptAnyHost);
            say("listening %s", id);
        }
        free(id);
    }
    if (local < 0) {
        fprintf(stderr, "session-manager: no local transport\n");
        return 1;
    }

    char line[64];
    /* Counts the bytes of an unfinished line kept in the buffer from one read to the next. */
    size_t used = 0;
    for (int running = 1; running && !stopped;) {
        struct pollfd fds[1 + 1 + 2 * MAX_CLIENTS];
        /* Runs parallel to fds and tells what a descriptor stands for: NULL is stdin, listeners
           the listening socket, an address within pending a connection in set-up, and anything
           else a client slot. The arrays are rebuilt each round because handling events changes
           the tables. */
        void* owners[1 + 1 + 2 * MAX_CLIENTS];
        int count = 0;
        fds[count] = (struct pollfd){.fd = STDIN_FILENO, .events = POLLIN};
        owners[count++] = NULL;
        fds[count] = (struct pollfd){.fd = IceGetListenConnectionNumber(listeners[local]), .events = POLLIN};
        owners[count++] = listeners;
        for (int i = 0; i < MAX_CLIENTS; ++i)
            if (pending[i]) {
                fds[count] = (struct pollfd){.fd = IceConnectionNumber(pending[i]), .events = POLLIN};
                owners[count++] = &pending[i];
            }
        for (int i = 0; i < MAX_CLIENTS; ++i)
            if (clients[i].ice) {
                fds[count] = (struct pollfd){.fd = IceConnectionNumber(clients[i].ice), .events = POLLIN};
                owners[count++] = &clients[i];
            }
        /* Waits without a time limit. SIGTERM interrupts it with -1; revents then means nothing,
           so the loop goes back to its condition and finds stopped set. */
        if (poll(fds, (nfds_t)count, -1) < 0)
            continue;
        for (int i = 0; i < count; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            if (owners[i] == NULL) {
                /* Leaves one byte free for the terminating zero. */
                const ssize_t got = read(STDIN_FILENO, line + used, sizeof line - 1 - used);
                /* End of input counts as quit, so the program does not outlive whoever held the
                   other end of its stdin. */
                if (got <= 0) {
                    running = 0;
                    break;
                }
                used += (size_t)got;
                line[used] = '\0';
                char* end;
                /* One read may bring several lines or part of one. With "die\nqu", used is 6;
                   "die" is run, used drops to 2 and "qu" moves to the front to wait for the rest. */
                while ((end = strchr(line, '\n'))) {
                    *end = '\0';
                    /* Once a quit has been seen, the short circuit skips the commands still in the
                       buffer. */
                    running = running && command(line);
                    used -= (size_t)(end + 1 - line);
                    memmove(line, end + 1, used + 1);
                }
                /* A full buffer must be emptied: the next read would ask for 0 bytes, get 0 and be
                   taken for the end of input. */
                if (used == sizeof line - 1)
                    used = 0; /* a line too long for any command */
            } else if (owners[i] == (void*)listeners) {
                IceAcceptStatus status;
                IceConn ice = IceAcceptConnection(listeners[local], &status);
                /* Puts the connection in the first free slot; clearing ice ends the search. If it
                   is still set afterwards, the table was full and the connection is closed. */
                for (int k = 0; ice && k < MAX_CLIENTS; ++k)
                    if (!pending[k]) {
                        pending[k] = ice;
                        ice = NULL;
                    }
                if (ice)
                    IceCloseConnection(ice);
            } else if (owners[i] >= (void*)pending && owners[i] < (void*)(pending + MAX_CLIENTS)) {
                IceConn* slot = owners[i];
                IceConn ice = *slot;
                const IceProcessMessagesStatus result = IceProcessMessages(ice, NULL, NULL);
                /* Once SM owns it (the new-client callback ran), it is polled as a client. */
                int taken = 0;
                /* newClient runs inside the call above and stores this connection in clients.
                   Ownership is therefore tested before the result, or a connection now in SM's
                   hands could be closed here. */
                for (int k = 0; k < MAX_CLIENTS; ++k)
                    taken = taken || clients[k].ice == ice;
                if (taken) {
                    *slot = NULL;
                } else if (result != IceProcessMessagesSuccess ||
                           IceConnectionStatus(ice) == IceConnectRejected) {
                    IceSetShutdownNegotiation(ice, False);
                    IceCloseConnection(ice);
                    *slot = NULL;
                }
            } else {
                struct client* client = owners[i];
                /* The second test of client->ice is needed because closeConnection may have
                   emptied the slot during the call; without it the client would be reported as
                   "closed" and then again as "lost". */
                if (client->ice && IceProcessMessages(client->ice, NULL, NULL) != IceProcessMessagesSuccess &&
                    client->ice)
                    dropClient(client, "lost");
            }
        }
    }
    /* Reached by quit, by end of input and by SIGTERM alike. */
    IceFreeListenObjs(listenCount, listeners);
    return 0;
}

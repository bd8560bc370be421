"""A real SMTP server on 127.0.0.1 for the mail tests, built on aiosmtpd.

Every message it accepts is stored in the folder as mailN.eml (as received)
and mailN.json (as Python's e-mail parser reads it). commands.log lists the
commands that matter, each with whether the connection was encrypted then.
The chosen port is written to port.txt once the server listens.

A recipient whose address starts with "refused" is refused with 550.

Modes:
  plain            no TLS, no log-in
  starttls         STARTTLS required; AUTH offered only after it
  smtps            TLS from the first byte; AUTH offered
  cleartext-auth   no TLS at all, AUTH offered in the clear
  refuse-starttls  STARTTLS offered but refused; AUTH offered in the clear
  tls-no-auth      STARTTLS required; no AUTH offered even then
  stall-before-data  no answer to DATA: the mail's text is never asked for
  stall-after-data   takes the whole mail, then never answers
  stop-reading     reads 4 KB of the mail's text, then neither reads nor answers
  slow-answer      takes and stores the mail, then answers one byte every 0.5 s
  refuse-mail      takes the whole mail, then refuses it with 554
  shutdown-at-end  takes the whole mail, answers 421, then closes the connection
  close-mid-mail   reads 4 KB of the mail's text, then closes the connection
  reset-mid-mail   reads 4 KB of the mail's text, then resets the connection
  close-after-data  reads the whole mail with its ending, then closes unanswered
  reset-after-data  reads the whole mail with its ending, then resets unanswered
  close-at-quit    takes and stores the mail, then closes unanswered at QUIT

The breaking modes log "DATA broken off after N bytes" (or "QUIT unanswered")
to commands.log.

stop-reading logs "DATA reading stopped after 4096 bytes" to commands.log.

The stalling modes create the file "stalled" in the folder once they stall.
"""
import argparse
import asyncio
import base64
import json
import os
import socket
import ssl
import struct
import email
from email import policy

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

ap = argparse.ArgumentParser()
ap.add_argument("--folder", required=True)
ap.add_argument("--mode", default="plain")
ap.add_argument("--cert")
ap.add_argument("--key")
ap.add_argument("--user", default="")
ap.add_argument("--password", default="")
# TLS as in the mode of that name, for a mode that has none of its own.
ap.add_argument("--tls", choices=("starttls", "smtps"))
args = ap.parse_args()


def log(line):
    with open(os.path.join(args.folder, "commands.log"), "a") as f:
        f.write(line + "\n")


def describe(raw, envelope):
    msg = email.message_from_bytes(raw, policy=policy.default)
    out = {
        "mail_from": envelope.mail_from,
        "rcpt": list(envelope.rcpt_tos),
        "header_names": [k for k, _ in msg.items()],
        "headers": {k: str(v) for k, v in msg.items()},
        "parts": [],
    }
    for part in msg.walk():
        entry = {
            "type": part.get_content_type(),
            "charset": part.get_content_charset() or "",
            "cid": part.get("Content-ID", ""),
            "filename": part.get_filename() or "",
            "disposition": part.get_content_disposition() or "",
        }
        if not part.is_multipart():
            data = part.get_payload(decode=True) or b""
            entry["data"] = base64.b64encode(data).decode()
            if part.get_content_maintype() == "text":
                entry["text"] = part.get_content()
        out["parts"].append(entry)
    return out


class Handler:
    def __init__(self):
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        # A mailbox the server does not take, for the refused-recipient case.
        if address.startswith("refused"):
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if args.mode == "stall-after-data":
            await stall()
        if args.mode == "refuse-mail":
            return "554 5.7.1 Message rejected as spam"
        if args.mode == "shutdown-at-end":
            # A server going down answers, then ends the connection; closing
            # it cancels this wait.
            await server.push("421 4.3.2 Service shutting down")
            server.transport.close()
            await asyncio.sleep(3600)
        self.count += 1
        base = os.path.join(args.folder, "mail%d" % self.count)
        raw = envelope.original_content or envelope.content
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        with open(base + ".tmp", "w") as f:
            json.dump(describe(raw, envelope), f)
        os.rename(base + ".tmp", base + ".json")
        server.slow_answer = args.mode == "slow-answer"
        return "250 OK stored"


async def stall():
    with open(os.path.join(args.folder, "stalled"), "w"):
        pass
    await asyncio.sleep(3600)


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword)
          and auth_data.login.decode() == args.user
          and auth_data.password.decode() == args.password)
    # Not handled here: the server answers a refusal with 535 itself.
    return AuthResult(success=ok, handled=False)


class Server(SMTP):
    def encrypted(self):
        return self.transport is not None and self.transport.get_extra_info("ssl_object") is not None

    async def push(self, status):
        if args.mode == "tls-no-auth" and status.startswith("250-AUTH"):
            return
        if getattr(self, "slow_answer", False):
            # The answer to the mail, a byte at a time.
            self.slow_answer = False
            for byte in (status + "\r\n").encode():
                self._writer.write(bytes([byte]))
                await self._writer.drain()
                await asyncio.sleep(0.5)
            return
        await super().push(status)

    async def smtp_DATA(self, arg):
        if args.mode == "stall-before-data":
            await stall()
        if args.mode in BREAKING_MODES:
            await self.break_off()
            return
        if args.mode == "stop-reading":
            # The rest of the mail waits in the system's buffers, unread.
            await self.push("354 End data with <CR><LF>.<CR><LF>")
            await self._reader.readexactly(4096)
            log("DATA reading stopped after 4096 bytes")
            await stall()
        await super().smtp_DATA(arg)

    async def smtp_QUIT(self, arg):
        if args.mode == "close-at-quit":
            log("QUIT unanswered")
            self.transport.close()
            await asyncio.sleep(3600)
        await super().smtp_QUIT(arg)

    async def break_off(self):
        await self.push("354 End data with <CR><LF>.<CR><LF>")
        taken = b""
        if args.mode.endswith("mid-mail"):
            taken = await self._reader.readexactly(4096)
        else:
            while not taken.endswith(b"\r\n.\r\n"):
                chunk = await self._reader.read(65536)
                if not chunk:
                    break
                taken += chunk
        log("DATA broken off after %d bytes" % len(taken))
        if args.mode.startswith("reset"):
            # No FIN: the client's next read or write meets ECONNRESET.
            sock = self.transport.get_extra_info("socket")
            sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.transport.close()
        # Nothing more of this connection is read or answered; closing it
        # cancels this wait.
        await asyncio.sleep(3600)

    async def smtp_STARTTLS(self, arg):
        log("STARTTLS")
        if args.mode == "refuse-starttls":
            await self.push("454 4.7.0 TLS not available")
            return
        await super().smtp_STARTTLS(arg)

    async def smtp_AUTH(self, arg):
        log("AUTH tls=%s" % self.encrypted())
        await super().smtp_AUTH(arg)

    async def smtp_MAIL(self, arg):
        log("MAIL tls=%s" % self.encrypted())
        await super().smtp_MAIL(arg)


BREAKING_MODES = ("close-mid-mail", "reset-mid-mail", "close-after-data", "reset-after-data")


def tls_context():
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(args.cert, args.key)
    return ctx


async def main():
    handler = Handler()
    mode = args.mode
    tls = args.tls or mode
    kwargs = {"authenticator": authenticator, "auth_require_tls": True}
    server_ssl = None
    if tls in ("starttls", "tls-no-auth"):
        kwargs.update(tls_context=tls_context(), require_starttls=True)
    elif tls == "smtps":
        server_ssl = tls_context()
        kwargs["auth_require_tls"] = False
    elif mode == "cleartext-auth":
        kwargs["auth_require_tls"] = False
    elif mode == "refuse-starttls":
        kwargs.update(tls_context=tls_context(), require_starttls=False, auth_require_tls=False)
    loop = asyncio.get_running_loop()
    srv = await loop.create_server(lambda: Server(handler, **kwargs), "127.0.0.1", 0, ssl=server_ssl)
    port = srv.sockets[0].getsockname()[1]
    with open(os.path.join(args.folder, "port.tmp"), "w") as f:
        f.write(str(port))
    os.rename(os.path.join(args.folder, "port.tmp"), os.path.join(args.folder, "port.txt"))
    async with srv:
        await srv.serve_forever()


asyncio.run(main())

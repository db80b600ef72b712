"""What the X server, the window manager and the program are doing, printed
when a test gives up waiting for a window: whether each process is alive and
in which state, whether the window manager holds the screen, which windows
of the name exist (visible or not) and how they are mapped, and the program's
and the window manager's stacks. Every query has a time limit, since a stuck
server would stall it too. Standard library only."""

import glob
import re
import shutil
import subprocess

QUERY_SECONDS = 10
STACK_SECONDS = 60
STACK_LINE = 160


def query(env, args, seconds=QUERY_SECONDS):
    try:
        r = subprocess.run(args, env=env, capture_output=True, text=True, timeout=seconds)
        return r.stdout + r.stderr
    except subprocess.TimeoutExpired:
        return f"({args[0]} gave no answer in {seconds} s)"
    except OSError as e:
        return f"({args[0]}: {e})"


def process_state(p):
    """'name pid N: state S (sleeping), waiting in W, threads a:S b:R', or its exit."""
    name = p.args[0] if isinstance(p.args, list) else p.args
    if p.poll() is not None:
        return f"{name} pid {p.pid}: ended with status {p.returncode}"
    try:
        with open(f"/proc/{p.pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
        with open(f"/proc/{p.pid}/wchan") as f:
            wchan = f.read().strip() or "-"
    except OSError:
        return f"{name} pid {p.pid}: gone"
    threads = []
    for stat in sorted(glob.glob(f"/proc/{p.pid}/task/*/stat")):
        try:
            with open(stat) as f:
                fields = f.read()
            threads.append(fields[fields.index("(") + 1:fields.rindex(")")] + ":"
                           + fields.rsplit(")", 1)[1].split()[0])
        except (OSError, ValueError):
            pass
    return f"{name} pid {p.pid}: state {state}, waiting in {wchan}, threads {' '.join(threads)}"


def window_lines(env, name_regex):
    ids = query(env, ["xdotool", "search", "--name", name_regex]).split()
    if not ids or not all(i.isdigit() for i in ids):
        return [f"no window named /{name_regex}/ exists, visible or not ({' '.join(ids)})"]
    out = []
    for wid in ids:
        info = query(env, ["xwininfo", "-id", wid])
        state = re.search(r"Map State: (\S+)", info)
        size = re.search(r"Width: (\d+).*?Height: (\d+)", info, re.S)
        props = query(env, ["xprop", "-id", wid, "WM_NAME", "WM_STATE", "_NET_WM_STATE"])
        out.append(f"window {wid} ({int(wid):#x}): {state.group(1) if state else '?'}, "
                   f"{'x'.join(size.groups()) if size else '?'}; "
                   + "; ".join(line.strip() for line in props.splitlines() if line.strip()))
    return out


def tree_summary(env):
    tree = query(env, ["xwininfo", "-root", "-tree"])
    top = re.search(r"(\d+) child", tree)
    ours = [line.strip() for line in tree.splitlines() if "lumigram" in line.lower()]
    return [f"root has {top.group(1) if top else '?'} children; windows of the program:"] + \
        [f"  {line}" for line in ours]


def stack(pid):
    if shutil.which("gdb") is None:
        return "(no gdb for a stack)"
    text = query(None, ["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt 12"],
                 STACK_SECONDS)
    return "\n".join(line[:STACK_LINE] for line in text.splitlines()
                     if line.startswith(("#", "Thread", "(")))


def report(session, name_regex, program=None):
    env = session.env
    print(f"--- the window /{name_regex}/ is not visible; the session at this time:")
    for p in session.procs:
        print(process_state(p))
    print("window manager check:",
          query(env, ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).strip())
    print("managed:", query(env, ["xprop", "-root", "_NET_CLIENT_LIST"]).strip())
    for line in window_lines(env, name_regex) + tree_summary(env):
        print(line)
    if program is not None:
        print("program's trace:", program.stages())
        program.dump()
        if program.poll() is None:
            print("program's stack:\n" + stack(program.pid))
    if session.wm_proc is not None and session.wm_proc.poll() is None:
        print(f"{session.wm}'s stack:\n" + stack(session.wm_proc.pid))
    print("---", flush=True)

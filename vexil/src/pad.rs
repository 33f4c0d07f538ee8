//! Padding a formatted text without building it first.
//!
//! `derive(Display)` on a variant whose text names fields prints
//! `format_args!(text, fields)` as `str` prints: the caller's width, fill,
//! alignment and precision apply to the whole text. Without a width or a
//! precision the text goes straight to the formatter. With one, a text that
//! fits in a buffer on the stack is collected there and padded as a `str`;
//! a longer one is formatted once to count its characters and once more to
//! write it, cut at the precision, between the fill.

use core::fmt::{self, Alignment, Arguments, Formatter, Write};

/// Writes `args` to `f` as `f.pad` writes a `str` holding the same text.
///
/// Every arm of a derived `fmt` calls it: one call is cheaper there than a
/// copy of the flag check in each arm.
#[inline(never)]
pub fn pad_args(f: &mut Formatter<'_>, args: Arguments<'_>) -> fmt::Result {
    if f.width().is_none() && f.precision().is_none() {
        return f.write_fmt(args);
    }
    pad_slow(f, args)
}

/// The longest text collected on the stack.
const STACK: usize = 256;

#[cold]
fn pad_slow(f: &mut Formatter<'_>, args: Arguments<'_>) -> fmt::Result {
    let mut stack = Stack {
        bytes: [0; STACK],
        len: 0,
        full: false,
    };
    match fmt::write(&mut stack, args) {
        Ok(()) => {
            // Whole `str`s were copied in, so the bytes are UTF-8.
            let text = core::str::from_utf8(&stack.bytes[..stack.len]).map_err(|_| fmt::Error)?;
            return f.pad(text);
        }
        Err(error) if !stack.full => return Err(error),
        Err(_) => {}
    }
    let mut count = Count(0);
    fmt::write(&mut count, args)?;
    let shown = match f.precision() {
        Some(max) => count.0.min(max),
        None => count.0,
    };
    let padding = f.width().map_or(0, |width| width.saturating_sub(shown));
    let (before, after) = match f.align() {
        None | Some(Alignment::Left) => (0, padding),
        Some(Alignment::Right) => (padding, 0),
        Some(Alignment::Center) => (padding / 2, padding.div_ceil(2)),
    };
    let fill = f.fill();
    for _ in 0..before {
        f.write_char(fill)?;
    }
    if shown == count.0 {
        f.write_fmt(args)?;
    } else {
        fmt::write(&mut Cut { f, left: shown }, args)?;
    }
    for _ in 0..after {
        f.write_char(fill)?;
    }
    Ok(())
}

/// Collects what is written to it, until it is full.
struct Stack {
    bytes: [u8; STACK],
    len: usize,
    full: bool,
}

impl Write for Stack {
    fn write_str(&mut self, s: &str) -> fmt::Result {
        let end = self.len + s.len();
        let Some(room) = self.bytes.get_mut(self.len..end) else {
            self.full = true;
            return Err(fmt::Error);
        };
        room.copy_from_slice(s.as_bytes());
        self.len = end;
        Ok(())
    }
}

/// Counts the characters written to it.
struct Count(usize);

impl Write for Count {
    fn write_str(&mut self, s: &str) -> fmt::Result {
        self.0 += s.chars().count();
        Ok(())
    }
}

/// Passes the first `left` characters on to `f` and drops the rest.
struct Cut<'a, 'b> {
    f: &'a mut Formatter<'b>,
    left: usize,
}

impl Write for Cut<'_, '_> {
    fn write_str(&mut self, s: &str) -> fmt::Result {
        if self.left == 0 {
            return Ok(());
        }
        match s.char_indices().nth(self.left) {
            Some((end, _)) => {
                self.left = 0;
                self.f.write_str(&s[..end])
            }
            None => {
                self.left -= s.chars().count();
                self.f.write_str(s)
            }
        }
    }
}

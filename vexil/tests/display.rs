use std::alloc::{GlobalAlloc, Layout, System};
use std::cell::Cell;
use std::fmt::{self, Write as _};

use vexil::Display;

#[derive(Display)]
#[allow(dead_code)]
enum Color {
    Red,
    #[vexil(to_string = "purple with {sat} saturation")]
    Purple {
        sat: usize,
    },
    #[vexil(to_string = "[{sat:>5}]")]
    Padded {
        sat: usize,
    },
    // `c` is not named and `b` twice: each named field is passed once.
    #[vexil(to_string = "{b} then {a} and {b}")]
    Order {
        a: u8,
        b: u8,
        c: u8,
    },
    // Doubled braces name nothing: the text is printed as written.
    #[vexil(to_string = "{{sat}}")]
    Escaped {
        sat: usize,
    },
    #[vexil(to_string = "{{x}} {sat}")]
    EscapedAndNamed {
        sat: usize,
    },
    #[vexil(to_string = "x {sat")]
    Unclosed {
        sat: usize,
    },
    #[vexil(to_string = "purple with {sat} saturation")]
    Tuple(usize),
    #[vexil(to_string = "unit {sat}")]
    Unit,
    #[vexil(serialize = "b", serialize = "blue")]
    Blue,
    #[vexil(default)]
    Other(String),
    #[vexil(disabled)]
    Hidden,
}

#[test]
fn prints_names_and_interpolates_named_fields() {
    let cases = [
        (Color::Red, "Red"),
        (Color::Purple { sat: 10 }, "purple with 10 saturation"),
        (Color::Padded { sat: 10 }, "[   10]"),
        (Color::Order { a: 1, b: 2, c: 3 }, "2 then 1 and 2"),
        (Color::Escaped { sat: 10 }, "{{sat}}"),
        (Color::EscapedAndNamed { sat: 10 }, "{x} 10"),
        (Color::Unclosed { sat: 10 }, "x {sat"),
        (Color::Tuple(10), "purple with {sat} saturation"),
        (Color::Unit, "unit {sat}"),
        (Color::Blue, "blue"),
        (Color::Other("held".into()), "held"),
    ];
    for (value, expected) in cases {
        assert_eq!(value.to_string(), expected);
    }
}

#[test]
fn caller_flags_apply_to_the_whole_text() {
    assert_eq!(format!("{:>8}", Color::Red), "     Red");
    assert_eq!(format!("{:*<8}", Color::Red), "Red*****");
    assert_eq!(format!("{:^9.2}", Color::Red), "   Re    ");
    assert_eq!(
        format!("{:>28}", Color::Purple { sat: 1 }),
        "    purple with 1 saturation"
    );
    // The default variant hands the flags to the held string.
    assert_eq!(format!("{:-^7}", Color::Other("ab".into())), "--ab---");
    assert_eq!(format!("{:.1}", Color::Other("ab".into())), "a");
}

#[derive(Display)]
#[vexil(serialize_all = "snake_case", prefix = "my_")]
#[allow(dead_code)]
enum Styled {
    DarkRed,
    #[vexil(to_string = "Light")]
    Light,
    #[vexil(to_string = "{n}!")]
    Count {
        n: u8,
    },
    #[vexil(default, to_string = "other")]
    Other(String),
}

#[test]
fn prefix_case_style_and_default_with_to_string() {
    assert_eq!(Styled::DarkRed.to_string(), "my_dark_red");
    assert_eq!(Styled::Light.to_string(), "my_Light");
    assert_eq!(Styled::Count { n: 3 }.to_string(), "my_3!");
    assert_eq!(format!("{:>10}", Styled::Other("x".into())), "  my_other");
}

#[derive(Display)]
enum Message<T: fmt::Display> {
    #[vexil(to_string = "wrote {body}")]
    Write {
        body: T,
    },
    Quit,
}

#[derive(Display)]
#[allow(dead_code)]
enum Never {}

#[test]
fn generic_fields_are_interpolated() {
    assert_eq!(Message::Write { body: 1.5 }.to_string(), "wrote 1.5");
    assert_eq!(Message::<u8>::Quit.to_string(), "Quit");
}

#[test]
#[should_panic(expected = "fmt() called on disabled variant.")]
fn printing_a_disabled_variant_panics() {
    let _ = Color::Hidden.to_string();
}

/// The system allocator, counting the allocations of each thread, so that
/// tests running beside one another do not disturb each other's count.
struct Counting;

thread_local! {
    static ALLOCATIONS: Cell<usize> = const { Cell::new(0) };
}

fn allocations() -> usize {
    ALLOCATIONS.with(Cell::get)
}

fn count_one() {
    // Not on a thread whose locals are already gone.
    let _ = ALLOCATIONS.try_with(|n| n.set(n.get() + 1));
}

// SAFETY: every call is passed on to the system allocator unchanged.
unsafe impl GlobalAlloc for Counting {
    unsafe fn alloc(&self, layout: Layout) -> *mut u8 {
        count_one();
        // SAFETY: the caller's guarantees are the system allocator's.
        unsafe { System.alloc(layout) }
    }

    unsafe fn alloc_zeroed(&self, layout: Layout) -> *mut u8 {
        count_one();
        // SAFETY: as above.
        unsafe { System.alloc_zeroed(layout) }
    }

    unsafe fn realloc(&self, ptr: *mut u8, layout: Layout, new_size: usize) -> *mut u8 {
        count_one();
        // SAFETY: as above.
        unsafe { System.realloc(ptr, layout, new_size) }
    }

    unsafe fn dealloc(&self, ptr: *mut u8, layout: Layout) {
        // SAFETY: as above.
        unsafe { System.dealloc(ptr, layout) }
    }
}

#[global_allocator]
static ALLOCATOR: Counting = Counting;

/// A fixed buffer, which writing to never allocates.
struct Buffer {
    bytes: [u8; 1024],
    len: usize,
}

impl fmt::Write for Buffer {
    fn write_str(&mut self, s: &str) -> fmt::Result {
        let end = self.len + s.len();
        self.bytes
            .get_mut(self.len..end)
            .ok_or(fmt::Error)?
            .copy_from_slice(s.as_bytes());
        self.len = end;
        Ok(())
    }
}

#[derive(Display)]
enum Sized {
    // Several pieces, characters of two and three bytes.
    #[vexil(to_string = "größe {n} – ñ")]
    Size { n: f64 },
}

#[test]
fn texts_with_fields_print_with_every_flag_as_a_padded_str_without_allocating() {
    // Each value with its text unpadded: with any flags it prints as that
    // text, held in a `str`, prints with the same flags.
    // Longer than what is padded on the stack.
    let long_body = "é-".repeat(150);
    let long_text = format!("wrote {long_body}");
    let long = Message::Write {
        body: long_body.as_str(),
    };
    let values: [(&dyn fmt::Display, &str); 6] = [
        (&Color::Purple { sat: 10 }, "purple with 10 saturation"),
        (&long, &long_text),
        // The field's own flags stay its own.
        (&Color::Padded { sat: 10 }, "[   10]"),
        (&Color::Order { a: 1, b: 2, c: 3 }, "2 then 1 and 2"),
        (&Color::EscapedAndNamed { sat: 10 }, "{x} 10"),
        (&Sized::Size { n: 1.5 }, "größe 1.5 – ñ"),
    ];
    macro_rules! with_flags {
        ($($flags:literal),* $(,)?) => {$(
            for (value, text) in values {
                let expected = format!($flags, text);
                let mut buffer = Buffer { bytes: [0; 1024], len: 0 };
                let before = allocations();
                write!(buffer, $flags, value).unwrap();
                assert_eq!(allocations(), before, "{} with {}", text, $flags);
                assert_eq!(
                    std::str::from_utf8(&buffer.bytes[..buffer.len]).unwrap(),
                    expected,
                    "{} with {}",
                    text,
                    $flags
                );
            }
        )*};
    }
    with_flags!(
        "{}",
        "{:30}",
        "{:<30}",
        "{:>30}",
        "{:^30}",
        "{:^31}",
        "{:*>16}",
        "{:ä<16}",
        "{:3}",
        "{:.0}",
        "{:.5}",
        "{:.40}",
        "{:>12.9}",
        "{:^500}",
        "{:>480.470}",
        "{:-^12.8}",
        "{:+<4.2}",
        "{:#>+10}",
    );
}

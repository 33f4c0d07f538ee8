const X: u8 = 5;
#[repr(i64)]
enum D { A = if X as i64 <= 2 { 1 } else { 2 }, B = X as i64, C = { const Y: i64 = 4; Y } }
